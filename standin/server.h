#pragma once

#include <memory>

#include "standin/simulator.h"

namespace standin {

/// Offers a simulator to other processes, under its window class and title.
class Server {
public:
    virtual ~Server() = default;

    /// Answers a request, or gives up after `waitMs` without one.
    virtual void serve(int waitMs) = 0;
};

/// Null when it cannot listen, as when another simulator already does.
std::unique_ptr<Server> openServer(Simulator& simulator);

}  // namespace standin

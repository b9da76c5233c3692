#include "standin/in_process.h"

#include "simtap/transport.h"

namespace standin {

class InProcessLink::Transport final : public simtap::Transport {
public:
    explicit Transport(InProcessLink& link) : link_(link) {}

    std::optional<simtap::Server> findServer(const char* windowClass) override {
        std::int32_t window = 0;
        for (const Simulator* simulator : link_.simulators_) {
            ++window;
            if (simulator->behaviour != Behaviour::Gone && simulator->windowClass == windowClass) {
                return simtap::Server{window, static_cast<signed char>(simulator->title[0])};
            }
        }
        return std::nullopt;
    }

    std::span<std::byte> openBlock(std::int32_t window, std::uint32_t, std::size_t size) override {
        ++link_.connections_;
        server_ = link_.simulators_[static_cast<std::size_t>(window - 1)];
        block_ = std::vector<std::byte>(size);
        return block_;
    }

    void closeBlock() override { block_ = std::vector<std::byte>(); }

    std::optional<std::int64_t> send(std::uint32_t timeoutMs) override {
        if (server_->behaviour == Behaviour::Stalled) link_.timedOutMs_ += timeoutMs;
        return server_->answer(block_);
    }

    void giveWay() override {}

private:
    InProcessLink& link_;
    Simulator* server_ = nullptr;
    std::vector<std::byte> block_;
};

InProcessLink::InProcessLink(std::vector<Simulator*> simulators)
    : simulators_(std::move(simulators)) {
    simtap::resetLibrary(std::make_unique<Transport>(*this));
}

InProcessLink::~InProcessLink() { simtap::resetLibrary(simtap::makeSystemTransport()); }

}  // namespace standin

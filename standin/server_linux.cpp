#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include "simtap/local_socket.h"
#include "standin/server.h"

namespace standin {
namespace {

using simtap::Descriptor;

Descriptor enclosedBlock(simtap::Envelope& request) {
    const cmsghdr* rights = CMSG_FIRSTHDR(&request.header);
    if (!rights || rights->cmsg_type != SCM_RIGHTS) return {};
    int number = -1;
    std::memcpy(&number, CMSG_DATA(rights), sizeof number);
    return Descriptor(number);
}

class SocketServer final : public Server {
public:
    SocketServer(Simulator& simulator, Descriptor endpoint)
        : simulator_(simulator), endpoint_(std::move(endpoint)) {}

    void serve(int waitMs) override {
        pollfd readable{endpoint_.get(), POLLIN, 0};
        poll(&readable, 1, waitMs);

        sockaddr_un client{};
        simtap::Envelope request;
        request.header.msg_name = &client;
        request.header.msg_namelen = sizeof client;
        if (recvmsg(endpoint_.get(), &request.header, MSG_CMSG_CLOEXEC) < 0) return;

        const Descriptor block = enclosedBlock(request);
        const std::optional<int> value = block ? answer(block) : simulator_.title[0];
        if (!value) return;

        const simtap::Datagram reply{request.datagram.sequence, *value};
        sendto(endpoint_.get(), &reply, sizeof reply, MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&client), request.header.msg_namelen);
    }

private:
    std::optional<int> answer(const Descriptor& block) {
        struct stat status {};
        fstat(block.get(), &status);
        const auto size = static_cast<std::size_t>(status.st_size);
        void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, block.get(), 0);
        if (view == MAP_FAILED) return 0;

        const auto reply = simulator_.answer({static_cast<std::byte*>(view), size});
        munmap(view, size);
        return reply;
    }

    Simulator& simulator_;
    Descriptor endpoint_;
};

}  // namespace

std::unique_ptr<Server> openServer(Simulator& simulator) {
    Descriptor endpoint(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const simtap::ServerAddress address(simulator.windowClass.c_str());
    if (!endpoint || bind(endpoint.get(), address.get(), address.size()) != 0) return nullptr;
    return std::make_unique<SocketServer>(simulator, std::move(endpoint));
}

}  // namespace standin

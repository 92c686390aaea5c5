#include "tests/linux/support/PrivateNetwork.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <fstream>
#include <string>

namespace vesmira::linuxtest {
namespace {

// A user who is not root may make a network of their own inside a user namespace of their own,
// keeping their own user id there so that the program still sees who it is.
bool enterOwnUserNamespace() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/gid_map") << group << " " << group << " 1";
    std::ofstream("/proc/self/uid_map") << user << " " << user << " 1";
    return true;
}

bool bringLoopbackUp() {
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    if (control < 0) return false;
    ifreq request{};
    std::string("lo").copy(request.ifr_name, IFNAMSIZ - 1);
    bool up = ioctl(control, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP | IFF_RUNNING;
    up = up && ioctl(control, SIOCSIFFLAGS, &request) == 0;
    close(control);
    return up;
}

}  // namespace

bool enterPrivateNetwork() {
    const bool entered = geteuid() == 0 ? unshare(CLONE_NEWNET) == 0 : enterOwnUserNamespace();
    return entered && bringLoopbackUp();
}

bool listensOn(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool listens = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return listens;
}

}  // namespace vesmira::linuxtest

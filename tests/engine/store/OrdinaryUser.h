#pragma once
// Runs a scope as an ordinary user, so that file modes bind: root writes a mode-444 file as
// easily as any other. Outside root the process already is one and nothing changes.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>

namespace engine::test {

class OrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    /// Hands `paths` to the user the scope runs as (only needed when that is not the owner).
    template <class... Paths>
    explicit OrdinaryUser(const Paths&... paths) {
        if (geteuid() != 0) return;
        (void)(chown(std::filesystem::path(paths).c_str(), kNobody, kNobody) + ...);
        switched_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
    }
    ~OrdinaryUser() {
        if (!switched_) return;
        (void)seteuid(0);
        (void)setegid(0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    /// False only when running as root failed to give up its rights (the test cannot show anything).
    bool bindsModes() const { return switched_ || geteuid() != 0; }

private:
    bool switched_ = false;
};

}  // namespace engine::test

#pragma once
// Throwaway certificate authorities and an HTTPS server on the loopback, for the client's tests.
#include <filesystem>
#include <string>

namespace lf::test {

// A temporary folder with three authorities (A, B, and C that nobody trusts) and server certificates signed by
// them. Made with the openssl command, which the project installs.
class TestCertificates {
public:
    TestCertificates();
    ~TestCertificates();

    struct Server {
        std::string certificate;
        std::string key;
    };

    std::string AuthorityA() const { return Path("a.pem"); }
    std::string AuthorityB() const { return Path("b.pem"); }
    Server SignedByA() const { return {Path("srv-a.pem"), Path("srv-a.key")}; }
    Server SignedByB() const { return {Path("srv-b.pem"), Path("srv-b.key")}; }
    Server SignedByC() const { return {Path("srv-c.pem"), Path("srv-c.key")}; }
    Server SignedByAForOtherHost() const { return {Path("srv-other.pem"), Path("srv-other.key")}; }

private:
    std::string Path(const std::string& name) const { return (_folder / name).string(); }
    void MakeAuthority(const std::string& name);
    void MakeServer(const std::string& name, const std::string& authority, const std::string& altNames);

    std::filesystem::path _folder;
};

}  // namespace lf::test

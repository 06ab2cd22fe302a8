/*
 * Creates the keys and certificates for the TLS tests by running openssl in a fresh temporary
 * folder, and removes the folder on destruction. The authorities come first, because signing a
 * server certificate reads its authority's .pem and .key from that folder.
 */
#include "engine/net/LoopbackTls.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace lf::test {
namespace {

// The command's output is discarded, so the exception carries the command line itself.
void Run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// With -nodes the key is written unencrypted, so openssl does not stop for a passphrase.
constexpr const char* kNewKey = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";

}  // namespace

TestCertificates::TestCertificates() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lanefire-tls-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards pattern holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _folder = pattern;
    for (const char* authority : {"a", "b", "c"}) MakeAuthority(authority);
    MakeServer("srv-a", "a", "IP:127.0.0.1,DNS:localhost");
    MakeServer("srv-b", "b", "IP:127.0.0.1");
    MakeServer("srv-c", "c", "IP:127.0.0.1");
    MakeServer("srv-other", "a", "DNS:elsewhere.test");
}

TestCertificates::~TestCertificates() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void TestCertificates::MakeAuthority(const std::string& name) {
    Run(fmt::format("openssl req -x509 -new {} -keyout {} -out {} -days 2 -subj '/CN=Test authority {}'", kNewKey,
                    Path(name + ".key"), Path(name + ".pem"), name));
}

void TestCertificates::MakeServer(const std::string& name, const std::string& authority, const std::string& altNames) {
    const std::string extensions = Path(name + ".ext");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // openssl reads it.
    std::ofstream(extensions) << "subjectAltName=" << altNames << "\nbasicConstraints=CA:FALSE\n"
                              << "extendedKeyUsage=serverAuth\n";
    const std::string request = Path(name + ".csr");
    Run(fmt::format("openssl req -new {} -keyout {} -out {} -subj '/CN=loopback server'", kNewKey, Path(name + ".key"),
                    request));
    Run(fmt::format("openssl x509 -req -in {} -CA {} -CAkey {} -CAcreateserial -out {} -days 2 -extfile {}", request,
                    Path(authority + ".pem"), Path(authority + ".key"), Path(name + ".pem"), extensions));
}

}  // namespace lf::test

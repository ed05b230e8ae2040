// The web client against real https servers whose certificates come from an authority made here,
// in memory, for the test alone: only its PEM file is written, into a folder removed afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/io/TempFolder.h"
#include "engine/io/Web.h"
#include "engine/io/WebTrust.h"
#include "services/RecordingServer.h"
#include "support/ServerThread.h"

using namespace engine;
using testing::HasSubstr;

namespace {

struct FreeKey {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct FreeCertificate {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, FreeKey>;
using Certificate = std::unique_ptr<X509, FreeCertificate>;

void Require(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("OpenSSL could not ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "make a P-256 key");
    return key;
}

// Valid from an hour ago for a day, so that clocks a little apart still agree.
Certificate NewCertificate(const char* commonName, EVP_PKEY* key, long serial) {
    Certificate certificate(X509_new());
    X509* c = certificate.get();
    Require(c != nullptr && X509_set_version(c, X509_VERSION_3) == 1 &&
                ASN1_INTEGER_set(X509_get_serialNumber(c), serial) == 1 &&
                X509_gmtime_adj(X509_getm_notBefore(c), -3600) != nullptr &&
                X509_gmtime_adj(X509_getm_notAfter(c), 86400) != nullptr && X509_set_pubkey(c, key) == 1 &&
                X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC,
                                           reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1,
            "fill in a certificate");
    return certificate;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    const bool added = extension != nullptr && X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    Require(added, "add a certificate extension");
}

struct Credentials {
    Certificate certificate;
    Key key;
};

// A certificate authority that lives as long as the test.
class Authority {
public:
    explicit Authority(const char* name) {
        self_.key = NewKey();
        self_.certificate = NewCertificate(name, self_.key.get(), 1);
        X509* c = self_.certificate.get();
        X509_set_issuer_name(c, X509_get_subject_name(c));
        AddExtension(c, c, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(c, c, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(c, c, NID_subject_key_identifier, "hash");
        Require(X509_sign(c, self_.key.get(), EVP_sha256()) > 0, "sign the authority");
    }

    // A server certificate for 127.0.0.1, by name and by address, issued by this authority.
    [[nodiscard]] Credentials IssueForLocalhost() const {
        Credentials issued{nullptr, NewKey()};
        issued.certificate = NewCertificate("127.0.0.1", issued.key.get(), 2);
        X509* c = issued.certificate.get();
        X509* issuer = self_.certificate.get();
        X509_set_issuer_name(c, X509_get_subject_name(issuer));
        AddExtension(c, issuer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(c, issuer, NID_ext_key_usage, "serverAuth");
        AddExtension(c, issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(c, issuer, NID_authority_key_identifier, "keyid:always");
        Require(X509_sign(c, self_.key.get(), EVP_sha256()) > 0, "sign a server certificate");
        return issued;
    }

    void WritePem(const std::filesystem::path& file) const {
        BIO* out = BIO_new_file(file.c_str(), "w");
        const bool written = out != nullptr && PEM_write_bio_X509(out, self_.certificate.get()) == 1;
        BIO_free(out);
        Require(written, "write the authority's PEM file");
    }

private:
    Credentials self_;
};

// An https server on a free local port with a certificate from `authority`. /up redirects to its
// own /hello by a full https address; /down redirects to the plain http server's /hello.
class TlsServer {
public:
    TlsServer(const Authority& authority, const RecordingServer& plain)
        : server_(Serve(authority.IssueForLocalhost())) {
        Require(server_.is_valid(), "set up the https server");
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello over https", "text/plain");
        });
        server_.Get("/up", [](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect("https://127.0.0.1:" + std::to_string(request.local_port) + "/hello");
        });
        server_.Get("/down", [down = plain.Url("/hello")](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(down);
        });
        // One request a connection, so stopping never waits for an idle client.
        server_.set_keep_alive_max_count(1);
        running_.emplace(server_);
    }

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(running_->port()) + path;
    }

private:
    // The server's context takes its own references to the certificate and key.
    static httplib::SSLServer Serve(const Credentials& credentials) {
        return httplib::SSLServer(credentials.certificate.get(), credentials.key.get());
    }

    httplib::SSLServer server_;
    std::optional<ServerThread> running_;  // last: it stops before the rest goes
};

class WebTlsTest : public testing::Test {
protected:
    void TearDown() override { WebRequests::Reset(); }

    TempFolder folder{"solitaire-tls"};
    Authority authority{"Test authority"};
    Authority stranger{"Stranger authority"};
    RecordingServer plain;
    TlsServer trusted{authority, plain};
    TlsServer untrusted{stranger, plain};
};

TEST_F(WebTlsTest, HttpsTrustsOnlyTheGivenAuthorityAndNeverStepsDownToHttp) {
    const std::string caFile = folder.path() / "authority.pem";
    authority.WritePem(caFile);
    const std::string missing = folder.path() / "missing.pem";
    const struct {
        const char* what;
        std::string trust;  // the CA file; empty: the system's bundle
        std::string url;
        std::string text;
        std::string error;  // empty: a response is expected
    } cases[] = {
        {"a certificate from the given authority", caFile, trusted.Url("/hello"), "hello over https", ""},
        {"a redirect that stays on https", caFile, trusted.Url("/up"), "hello over https", ""},
        {"a redirect down to plain http", caFile, trusted.Url("/down"), "", "refused a redirect from https to plain http (" + plain.Url("/hello") + ")"},
        {"a certificate from another authority", caFile, untrusted.Url("/hello"), "", "certificate"},
        {"the system's bundle, which knows no test authority", "", trusted.Url("/hello"), "", "certificate"},
        {"a CA file that is not there", missing, trusted.Url("/hello"), "", "missing.pem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        web_trust::UseCaFile(c.trust);
        const auto request = WebRequests::Get(c.url, 10);
        ASSERT_TRUE(WebRequests::WaitIdle(20));
        WebRequests::PollCompleted();
        EXPECT_EQ(request->isError, !c.error.empty()) << request->error;
        EXPECT_THAT(request->error, HasSubstr(c.error));
        EXPECT_EQ(request->text, c.text);
        if (c.error.empty()) {
            EXPECT_EQ(request->responseCode, 200);
        }
    }
    EXPECT_TRUE(plain.received().empty()) << "nothing was sent unencrypted";
}

}  // namespace

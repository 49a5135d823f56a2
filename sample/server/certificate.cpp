/*
 * Makes a short-lived authority and a server certificate signed by it, all in memory. The
 * authority is issued first, with itself as issuer, because the server's certificate copies its
 * name and is signed with its key. Failures that are checked for end in one exception, so a caller
 * gets either a complete result or none.
 */
#include "sample/server/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <initializer_list>
#include <random>
#include <utility>

#include "platform/core/error.h"

namespace velkor {
namespace {

constexpr long kDaySeconds = 24 * 60 * 60;
constexpr long kValidDays = 30;
constexpr int kRandomSerialLimit = 1 << 30;

using Extensions = std::initializer_list<std::pair<int, std::string>>;

// Each new identity gets a fresh certificate and key. Either is null if OpenSSL fails, which is
// checked when the identity is issued.
struct Identity {
  std::shared_ptr<X509> certificate{X509_new(), X509_free};
  std::shared_ptr<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
};

void Check(bool succeeded) {
  if (!succeeded) throw Error("cannot make a certificate");
}

void AddExtensions(X509* certificate, X509* issuer, Extensions extensions) {
  X509V3_CTX context{};
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  for (const auto& [kind, value] : extensions) {
    // Adding an extension copies it, so this one is freed at the end of each round.
    const std::shared_ptr<X509_EXTENSION> extension(
        X509V3_EXT_conf_nid(nullptr, &context, kind, value.c_str()), X509_EXTENSION_free);
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
  }
}

/// Fills in and signs `subject`, which may be its own issuer.
void Issue(const Identity& subject, const std::string& name, const Identity& issuer,
           Extensions extensions) {
  Check(subject.certificate && subject.key);
  X509* certificate = subject.certificate.get();
  // Lies between 1 and 2^30, so it is never zero and fits a 32-bit long.
  const long serial = 1 + std::random_device()() % kRandomSerialLimit;
  // Clients look an authority up by its name, so two that are trusted together must differ.
  const std::string uniqueName = name + " " + std::to_string(serial);

  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
  // Starting a day early allows for clients whose clocks run behind.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kDaySeconds);
  X509_set_pubkey(certificate, subject.key.get());
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(uniqueName.c_str()), -1, -1, 0);
  // Must follow the naming of the subject, since an authority that issues itself copies its own
  // name here.
  X509_set_issuer_name(certificate, X509_get_subject_name(issuer.certificate.get()));
  AddExtensions(certificate, issuer.certificate.get(), extensions);
  // Comes last because the signature covers everything set above. The result is the signature's
  // size, or 0 on failure.
  Check(X509_sign(certificate, issuer.key.get(), EVP_sha256()) > 0);
}

std::string ToPem(const X509* certificate) {
  const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
  Check(memory && PEM_write_bio_X509(memory.get(), certificate));
  char* text = nullptr;
  // The text belongs to the buffer and has no terminating zero, so it is copied by its size before
  // the buffer is freed.
  const long size = BIO_get_mem_data(memory.get(), &text);
  return {text, static_cast<size_t>(size)};
}

}  // namespace

ServerCertificate ServerCertificate::Make(const std::string& host) {
  const Identity authority;
  // A path length of 0 lets this authority sign servers but no further authorities.
  Issue(authority, "Velkor stand-in authority", authority,
        {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"}, {NID_key_usage, "keyCertSign"}});

  const Identity server;
  // Clients match the host against the alternative name, not the common name.
  Issue(server, "Velkor stand-in", authority,
        {{NID_subject_alt_name, "DNS:" + host}, {NID_ext_key_usage, "serverAuth"}});
  return {server.certificate, server.key, ToPem(authority.certificate.get())};
}

}  // namespace velkor

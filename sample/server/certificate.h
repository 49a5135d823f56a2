#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace velkor {

/// A server certificate and the throw-away authority that signed it. The authority's key is dropped
/// at once, so trusting it trusts this one server only; no key is ever written down.
struct ServerCertificate {
  /// Valid for the one host name given.
  static ServerCertificate Make(const std::string& host);

  std::shared_ptr<X509> certificate;
  std::shared_ptr<EVP_PKEY> key;
  std::string authorityPem;
};

}  // namespace velkor

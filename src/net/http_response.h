#pragma once

#include <optional>
#include <string>

namespace velkor {

/// The outcome of an `HTTPRequest`.
struct HTTPResponse {
  /// The body of a 200 answer, which may be empty; nothing for any other outcome.
  const std::optional<std::string>& GetResponseText() const { return responseBytes; }

  /// Writes the body, if there is one, to "StreamingAssets" under the app's data folder. Throws if
  /// `fileName` would lead out of that folder. Main loop only.
  void SaveResponseToFile(const std::string& fileName) const;

  int statusCode = 0;  ///< `HTTPRequest::ERR_EXCEPTION` for a transport failure.
  std::optional<std::string> responseBytes;
  std::string error;  ///< The failure's text; after a "HEAD" request, the content length.
};

}  // namespace velkor

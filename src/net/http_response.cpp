/*
 * Writes an answer's body into the data folder, checking the name before it becomes part of a
 * path; without a body nothing is checked or written.
 */
#include "net/http_response.h"

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/scene/device.h"
#include "platform/scene/world.h"

namespace velkor {

void HTTPResponse::SaveResponseToFile(const std::string& fileName) const {
  if (!responseBytes) return;
  if (!IsPlainFileName(fileName)) throw Error("\"{}\" is not a plain file name", fileName);
  WriteFile(World::Get<Device>().dataFolder + "/StreamingAssets/" + fileName, *responseBytes);
}

}  // namespace velkor

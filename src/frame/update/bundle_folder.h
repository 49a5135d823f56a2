#pragma once

#include <optional>
#include <string>

#include "frame/update/asset_list.h"

namespace velkor {

/// The folder of bundle files on the device, with the local list that describes them.
namespace BundleFolder {

std::string PathOf(const std::string& fileName);

/// Nothing when there is no list, or, with a warning, when it is damaged.
std::optional<AssetList> ReadList();

}  // namespace BundleFolder
}  // namespace velkor

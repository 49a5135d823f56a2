# The build-information text that is compiled into the client, and which GameConfig reads. A build
# job sets these, as in `cmake --preset release -DVELKOR_ASSET_IP=https://cdn.example.com/android`.

set(VELKOR_PRODUCT_NAME "Velkor" CACHE STRING "The product's display title")
set(VELKOR_IDENTIFIER "com.example.velkor" CACHE STRING "The application identifier")
set(VELKOR_JOB_NAME "local" CACHE STRING "The build job's name")
set(VELKOR_BUILD_NUMBER "112" CACHE STRING "The build job's run")
set(VELKOR_SYMBOLS "" CACHE STRING "The build's compile symbols")
set(VELKOR_SOURCE_REVISION "77543" CACHE STRING "The first half of the full version")
set(VELKOR_REVISION "1.3" CACHE STRING "The client version that players see")
set(VELKOR_SERVER_IP "localhost:11001" CACHE STRING "The game server, as host:port")
set(VELKOR_ASSET_IP "" CACHE STRING "The resource server's HTTPS folder; empty for no updates")
set(VELKOR_LANGUAGES "en,cn" CACHE STRING "Language codes, the default first")
set(VELKOR_SDK_TYPE "false" CACHE STRING "What the account host is initialised with")

set(VELKOR_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${VELKOR_GENERATED_DIR}/build_info.inc @ONLY CONTENT [[
R"info(Symbols=@VELKOR_SYMBOLS@
ProductName=@VELKOR_PRODUCT_NAME@
SDK=false
BUILD_NUMBER=@VELKOR_BUILD_NUMBER@
JOB_BASE_NAME=@VELKOR_JOB_NAME@
version=@VELKOR_SOURCE_REVISION@..@VELKOR_REVISION@
Revision=@VELKOR_REVISION@
serverIP=@VELKOR_SERVER_IP@
BundleType=Full
BuildBundle=true
assetIP=@VELKOR_ASSET_IP@
Identifier=@VELKOR_IDENTIFIER@
languages=@VELKOR_LANGUAGES@
sdkType=@VELKOR_SDK_TYPE@
allowDebugging=false
)info"
]])

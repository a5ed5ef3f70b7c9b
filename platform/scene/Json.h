#pragma once

#include "platform/scene/JsonFwd.h"

#include <nlohmann/json.hpp>

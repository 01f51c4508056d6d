// The shader of the fog of war, which is also known by its name "QD/FOW".
#pragma once

#include "engine/render/shader.h"

/// It draws "QDFogColor" over everything, as thick as the alpha of "_FOWTex" at the world's x and
/// z, scaled and offset by "_FOWTex_ST".
engine::Shader& FogShader();

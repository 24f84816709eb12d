#pragma once
// Building GL shader programs (engine internal): the renderer's and the window overlay's.
#include <string>

namespace engine::render_detail {

// Compiles and links a vertex and a fragment shader into a program; 0, logged with `label`
// and the driver's message, when either fails. Needs a current GL context.
unsigned LinkShaderProgram(const std::string& vertex, const std::string& fragment, const char* label);

} // namespace engine::render_detail

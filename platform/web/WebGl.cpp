/*
 * Draws the engine's triangle lists onto a web page's canvas through WebGL. Create opens a
 * context, preferring WebGL 2, and sets up one shader program, one vertex buffer and one index
 * buffer, which stay bound from then on. Each Draw refills those buffers with the whole list and
 * issues one call per command, fetching textures from a cache that uploads a picture when its
 * version changes. Draw relies on the bindings and blend state left by Open, so other code using
 * this context would have to restore them.
 */
#include "platform/web/WebGl.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace web {

namespace {

// Positions arrive in pixels from the top-left corner; colours are straight alpha and multiply
// the texture's sample, as on every backend.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
})";

// The product keeps straight alpha; the multiplication by alpha happens in the blend function set
// in Open.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
})";

// Returns 0 on failure, with the compiler's message in error and the shader already deleted. A
// message longer than 511 characters is cut to fit the buffer.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(shader);
    return 0;
}

} // namespace

// Owns the context and the objects made in it. The destructor deletes the objects before the
// context they belong to and tests each one, so a State whose Open stopped early is cleaned up
// too.
struct GlDrawer::State {
    ~State() {
        for (const Cached& cached : textures)
            if (cached.name) glDeleteTextures(1, &cached.name);
        if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
        if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
        if (program) glDeleteProgram(program);
        if (context > 0) emscripten_webgl_destroy_context(context);
    }

    bool Open(const char* canvas, std::string& error);
    GLuint TextureFor(engine::TextureId id, const engine::TextureStore& store);

    // The browser's copy of one engine texture, found by TextureId. The size is that of the
    // storage last allocated.
    struct Cached {
        GLuint name = 0;
        uint64_t version = 0; // 0: never uploaded
        int width = 0, height = 0;
    };

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    GlLimits limits;
    GLuint program = 0, vertexBuffer = 0, indexBuffer = 0;
    GLint screenUniform = -1;
    std::vector<Cached> textures;
};

// Builds everything Draw depends on. On failure it returns false with a reason and leaves what
// exists to the destructor.
bool GlDrawer::State::Open(const char* canvas, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false; // edges are feathered in the draw list
    attributes.premultipliedAlpha = false;
    // Tries WebGL 2 and falls back to 1. The field keeps the version that worked, which is then
    // stored in the limits.
    attributes.majorVersion = 2;
    context = emscripten_webgl_create_context(canvas, &attributes);
    if (context <= 0) {
        attributes.majorVersion = 1;
        context = emscripten_webgl_create_context(canvas, &attributes);
    }
    if (context <= 0) {
        error = "this browser has no WebGL";
        return false;
    }
    emscripten_webgl_make_context_current(context);
    limits.version = attributes.majorVersion;
    // WebGL 1 draws 32-bit indices only with this extension, which every current browser has.
    if (limits.version == 1 && !emscripten_webgl_enable_extension(context, "OES_element_index_uint")) {
        error = "WebGL 1 without 32-bit indices";
        return false;
    }
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.maxTextureSize);
    // WebGL 2 has this built in, and the test stops there. On WebGL 1, enabling the extension both
    // asks for it and switches it on; the same goes for depth textures below.
    limits.instancing =
        limits.version == 2 || emscripten_webgl_enable_extension(context, "ANGLE_instanced_arrays");
    limits.depthTextures =
        limits.version == 2 || emscripten_webgl_enable_extension(context, "WEBGL_depth_texture");
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    limits.renderer = "WebGL " + std::to_string(limits.version) + (name ? std::string(" (") + name + ")" : "");

    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    // Skipped when the vertex shader failed, so that its message stays in error and one check of
    // fragment covers both.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at linking, so they are bound before it. The numbers must match the
    // attribute pointers set further down.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    // The program holds on to attached shaders, so these are only marked and disappear together
    // with it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error = "shader program does not link";
        return false;
    }
    glUseProgram(program);
    screenUniform = glGetUniformLocation(program, "uScreen");
    // Texture unit 0, the one made active at the end of this method.
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);

    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // Has to come before the attribute pointers, which remember the buffer bound at the time.
    // Later refills keep the same buffer, so the pointers stay valid.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(engine::Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(engine::Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::Vertex, color)));
    glEnable(GL_BLEND);
    // Colour is weighted by the source alpha, but alpha itself is added with weight one. Drawing
    // 0.5 over an opaque 1 gives 0.5 + 1 * 0.5 = 1; weighting it like colour would give 0.75 and
    // make the target translucent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return true;
}

// Uploads only when the store's version differs from the cached one. The result is 0 for a texture
// that never had a usable picture.
GLuint GlDrawer::State::TextureFor(engine::TextureId id, const engine::TextureStore& store) {
    if (id >= textures.size()) textures.resize(id + 1);
    Cached& cached = textures[id];
    const uint64_t version = store.Version(id);
    if (cached.version == version) return cached.name;
    // Recorded up front, so a picture that is too large is reported once per version and not every
    // frame. The texture uploaded earlier, if any, stays in use.
    cached.version = version;
    const engine::Picture* image = store.Get(id);
    if (!image || image->width <= 0 || image->height <= 0) return cached.name;
    if (image->width > limits.maxTextureSize || image->height > limits.maxTextureSize) {
        engine::Log::Warning("texture " + std::to_string(id) + " is larger than this device draws");
        return cached.name;
    }
    if (!cached.name) {
        glGenTextures(1, &cached.name);
        glBindTexture(GL_TEXTURE_2D, cached.name);
        // The default minifying filter expects mipmaps, which are never uploaded here. WebGL 1
        // also needs clamped edges to sample sizes that are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, cached.name);
    }
    // The pictures hold R, G, B, A bytes in memory order, which is what the page takes.
    if (cached.width == image->width && cached.height == image->height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image->width, image->height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image->rgba.data());
    } else {
        // A new size gets new storage under the same name, so the filter settings above carry
        // over.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image->rgba.data());
        cached.width = image->width;
        cached.height = image->height;
    }
    return cached.name;
}

GlDrawer::GlDrawer(std::unique_ptr<State> state) : s(std::move(state)) {}
GlDrawer::~GlDrawer() = default;

// When Open fails, the State is dropped on return and releases whatever was opened.
std::unique_ptr<GlDrawer> GlDrawer::Create(const char* canvas, std::string& error) {
    auto state = std::make_unique<State>();
    if (!state->Open(canvas, error)) return nullptr;
    return std::unique_ptr<GlDrawer>(new GlDrawer(std::move(state)));
}

const GlLimits& GlDrawer::limits() const { return s->limits; }

// Clears the canvas and draws the commands in list order, so later ones cover earlier ones. A size
// below one pixel draws nothing.
void GlDrawer::Draw(const engine::DrawList& list, const engine::TextureStore& store, engine::Vector2 pixels) {
    const int w = static_cast<int>(pixels.x), h = static_cast<int>(pixels.y);
    if (w <= 0 || h <= 0) return;
    glViewport(0, 0, w, h);
    // glClear obeys the scissor, and the previous frame may have ended with it on; without this
    // only the last clip would be cleared.
    glDisable(GL_SCISSOR_TEST);
    const engine::Color& clear = list.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (list.commands.empty()) return;
    glUniform2f(s->screenUniform, static_cast<float>(w), static_cast<float>(h));
    // Both uploads go to the buffers Open left bound, once for the whole list.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(engine::Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    bool scissor = false;
    for (const engine::DrawCommand& command : list.commands) {
        // Skips empty commands and those reaching past the uploaded indices.
        if (command.indexCount == 0 || command.firstIndex + command.indexCount > list.indices.size()) continue;
        // Clips count from the top, so the row is turned over: with h = 960, a clip at y = 100 of
        // height 50 starts at 960 - 100 - 50 = 810 from the bottom.
        if (command.clipped) {
            if (command.clip.width <= 0 || command.clip.height <= 0) continue;
            if (!scissor) glEnable(GL_SCISSOR_TEST);
            scissor = true;
            // The page's framebuffer counts rows from the bottom.
            glScissor(command.clip.x, h - command.clip.y - command.clip.height, command.clip.width,
                      command.clip.height);
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        // Bound after TextureFor returns, since an upload binds a texture itself and a cached hit
        // binds none.
        glBindTexture(GL_TEXTURE_2D, s->TextureFor(command.texture, store));
        // The last argument is a byte offset into the bound index buffer: firstIndex 30 gives 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
    }
}

} // namespace web

/*
 * Owns a framebuffer and its colour and depth renderbuffers, recreating all three together when
 * the size changes. A frame calls ensureSize, binds, draws, then blits; without a successful
 * ensureSize the framebuffer name is 0, which means the window.
 */
#include "engine/render/RenderTarget.h"

#include <epoxy/gl.h>

namespace engine {

RenderTarget::~RenderTarget() { release(); }

// Zeroing the names makes a repeated call harmless and forces the next ensureSize to allocate.
void RenderTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool RenderTarget::ensureSize(int width, int height) {
    if (framebuffer_ && width == width_ && height == height_) return true;
    release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    width_ = width;
    height_ = height;
    // After a failure nothing is kept, so the next call tries again even at the same size.
    if (!complete) release();
    return complete;
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::blitToWindow(int width, int height, bool smooth) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, smooth ? GL_LINEAR : GL_NEAREST);
    // GL_FRAMEBUFFER resets both the read and draw bindings, so later drawing lands in the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine

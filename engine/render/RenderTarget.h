#pragma once
// An offscreen colour + depth framebuffer, for drawing the 3D view below the window's
// resolution and stretching it up. Needs the window's GL context current.
namespace engine {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// (Re)allocates when the size changes; returns whether the framebuffer is complete.
    bool ensureSize(int width, int height);
    void bind() const;
    /// Copies the colour to the window's framebuffer, stretched to fill `width` x `height`
    /// (bilinear when `smooth`, whole pixels otherwise).
    void blitToWindow(int width, int height, bool smooth) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine

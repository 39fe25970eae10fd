#pragma once

#include <vector>

#include "base/zip.h"
#include "platform/engine/object.h"

namespace kavo::engine {

/// A silent film: a zip archive of one picture for each frame, in name order, and "video.json" with the frame rate.
class VideoClip final : public Object {
public:
    /// Raises `FormatError`.
    static Ref<VideoClip> FromFile(Bytes file);
    VideoClip(zip::Archive archive, std::vector<zip::Entry> frames, float frame_rate)
        : m_archive(std::move(archive)), m_frames(std::move(frames)), m_frame_rate(frame_rate) {}

    /// Both are above 0.
    int32_t FrameCount() const { return static_cast<int32_t>(m_frames.size()); }
    float FrameRate() const { return m_frame_rate; }
    double Length() const { return FrameCount() / double{m_frame_rate}; }
    /// The frame's picture file.
    Bytes ReadFrame(int32_t frame) const;

private:
    zip::Archive m_archive;
    std::vector<zip::Entry> m_frames;
    float m_frame_rate;
};

}  // namespace kavo::engine

/*
 * Opens a zip archive as a video and reads single frames from it on demand.
 */
#include "platform/engine/video/video_clip.h"

#include "platform/engine/record.h"

namespace kavo::engine {

Ref<VideoClip> VideoClip::FromFile(Bytes file) {
    zip::Archive archive = zip::Archive::FromBytes(std::move(file));
    std::vector<zip::Entry> frames;
    // Stays at 30 when the archive has no video.json.
    float frame_rate = 30;
    for (const zip::Entry& entry : archive.Entries()) {
        if (entry.m_name == "video.json")
            ReadData(ParseJson(archive.Read(entry)).AsTable().Get("frame_rate"), frame_rate);
        else if (!entry.IsFolder())
            frames.push_back(entry);
    }
    // Written as a negated comparison so that NaN is refused too.
    if (frames.empty() || !(frame_rate > 0) || !std::isfinite(frame_rate))
        throw FormatError("a video needs frames and a frame rate above 0");
    // Names sort as text: "10.png" comes before "2.png", so frame numbers need leading zeros.
    std::ranges::sort(frames, {}, &zip::Entry::m_name);
    return Create<VideoClip>(std::move(archive), std::move(frames), frame_rate);
}

Bytes VideoClip::ReadFrame(int32_t frame) const {
    return m_archive.Read(At(m_frames, frame));
}

}  // namespace kavo::engine

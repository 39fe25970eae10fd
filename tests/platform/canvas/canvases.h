/*
 * Sets up the canvas and camera that the canvas tests share and runs one frame before a test body
 * starts. Add hangs a new node with one component under the given parent, or under the canvas if
 * there is none.
 */
#pragma once

#include "platform/canvas/canvas.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "support/engine_test.h"

namespace kavo::canvas {

/// A canvas of 800 by 600 pixels in front of a perspective camera.
class Canvases : public test::EngineTest {
protected:
    Canvases() {
        engine::Screen::SetResolution(800, 600);
        m_canvas->m_camera = Node::Create("camera")->AddComponent<engine::Camera>();
        Step();
    }

    template <class T>
    Ref<T> Add(Ref<Node> parent = {}) const {
        return Node::Create("node", parent ? parent : m_canvas->GetNode())->AddComponent<T>();
    }

    Ref<Canvas> m_canvas = Node::Create("canvas")->AddComponent<Canvas>();
};

}  // namespace kavo::canvas

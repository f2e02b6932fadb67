#include "app/window/DemoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"

namespace halvo::window {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Palette;
using engine::Vec2;
using engine::Vec3;

constexpr float kElementRadius = 0.3f;
constexpr float kDockRadius = 0.6f;

// Turns its object by the angle the held pointer sweeps around it.
class DemoDock : public engine::Component {
public:
    void update() override {
        auto& in = engine().input();
        std::optional<Vec2> pointer;
        if (in.touchCount() > 0) {
            pointer = in.touches()[0].position;
        } else if (in.mouseButton()) {
            pointer = in.mousePosition();
        }
        engine::Camera* cam = engine::Camera::main(engine());
        if (!pointer || !cam) {
            last_.reset();
            return;
        }
        Vec2 d = cam->screenToWorldPoint(*pointer).xy() - transform().position().xy();
        if (d.length() < 0.2f)
            return;
        float angle = std::atan2(d.y, d.x) * engine::kRad2Deg;
        if (last_)
            transform().rotate(std::remainder(angle - *last_, 360.0f));
        last_ = angle;
    }

private:
    std::optional<float> last_;
};

// Flies at the dock and sticks to it (or to an element already stuck).
class DemoElement : public engine::Component {
public:
    DemoElement(Handle<GameObject> dock, std::vector<Handle<GameObject>>* stuck)
        : dock_(dock), stuck_(stuck) {}

    void update() override {
        if (docked_ || !dock_)
            return;
        Vec2 p = transform().position().xy();
        Vec2 to = dock_->transform().position().xy() - p;
        transform().translate(Vec3{to.normalized() * (3.2f * engine().clock().deltaTime())});
        if (touchesBoard())
            stick();
    }

private:
    bool touchesBoard() const {
        Vec2 p = transform().position().xy();
        if ((p - dock_->transform().position().xy()).length() <= kDockRadius + kElementRadius)
            return true;
        for (const auto& h : *stuck_) {
            if (h && (p - h->transform().position().xy()).length() <= 2 * kElementRadius)
                return true;
        }
        return false;
    }

    void stick() {
        docked_ = true;
        gameObject().setParent(dock_.get());
        if (auto* trail = gameObject().getComponentInChildren<engine::ParticleEmitter>())
            trail->stop();
        stuck_->emplace_back(&gameObject());
        auto* ring = gameObject().findChild("ring");
        if (ring)
            ring->setActive(true);
    }

    Handle<GameObject> dock_;
    std::vector<Handle<GameObject>>* stuck_;
    bool docked_ = false;
};

// Launches an element every beat and clears the board when it grows too big, with a score.
class DemoSpawner : public engine::Component {
public:
    explicit DemoSpawner(Handle<GameObject> dock) : dock_(dock) {}

    void start() override {
        score_ = engine().find("score")->getComponent<engine::TextMesh>();
        launch();
    }

    void update() override {
        next_ -= engine().clock().deltaTime();
        if (next_ <= 0) {
            next_ += 0.5f;
            launch();
        }
        std::erase_if(stuck_, [](const Handle<GameObject>& h) { return !h; });
        if (stuck_.size() >= 24)
            clearOldest(6);
    }

private:
    void launch() {
        auto& rnd = engine().random();
        float angle = rnd.range(0.0f, 360.0f);
        Vec2 at = Vec2{5.2f, 0}.rotated(angle);
        int colour = rnd.range(0, 6);
        int number = rnd.range(1, 6);
        GameObject* o = engine().createObject("bubble");
        o->transform().setPosition(Vec3{at, -1});
        Color c = Palette::elements()[static_cast<std::size_t>(colour)];
        o->addComponent<engine::SpriteRenderer>("disc", c, 2)->size = {0.6f, 0.6f};
        GameObject* ring = engine().createObject("ring", o);
        ring->addComponent<engine::SpriteRenderer>("StickRing", Palette::text(), 3)->size = {0.66f,
                                                                                             0.66f};
        ring->setActive(false);
        GameObject* label = engine().createObject("number", o);
        auto* t = label->addComponent<engine::TextMesh>(std::to_string(number), 0.34f);
        t->bold = true;
        t->color = Palette::text();
        t->outlineWidth = 0.03f;
        t->outlineColor = Palette::textOutline();
        t->sortingOrder = 4;
        GameObject* trailObj = engine().createObject("trail", o);
        auto* trail = trailObj->addComponent<engine::ParticleEmitter>();
        trail->startColor = Color{c.r, c.g, c.b, 0.7f};
        trail->endColor = Color{c.r, c.g, c.b, 0};
        trail->startSize = 0.35f;
        trail->startSpeed = 0.1f;
        trail->emissionRate = 40;
        trail->sortingOrder = 1;
        o->addComponent<DemoElement>(dock_, &stuck_);
    }

    void clearOldest(std::size_t n) {
        for (std::size_t i = 0; i < n && i < stuck_.size(); ++i) {
            GameObject* o = stuck_[i].get();
            showFloatingScore(o->transform().position(), 10);
            engine().destroy(o);
        }
        stuck_.erase(stuck_.begin(), stuck_.begin() + static_cast<std::ptrdiff_t>(n));
        total_ += static_cast<int>(n) * 10;
        if (score_)
            score_->text = "<b>" + std::to_string(total_) + "</b>";
    }

    void showFloatingScore(Vec3 at, int points) {
        GameObject* f = engine().createObject("floating");
        f->transform().setPosition(at + Vec3{0, 0, -6});
        auto* t = f->addComponent<engine::TextMesh>("+" + std::to_string(points), 0.4f);
        t->color = Palette::accent();
        t->outlineWidth = 0.03f;
        t->outlineColor = Palette::textOutline();
        t->sortingOrder = 10;
        engine().tweens().moveLocal(f->transform(), at + Vec3{0, 0.6f, -6}, 1.0f);
        engine().destroy(f, 1.2f);
    }

    Handle<GameObject> dock_;
    std::vector<Handle<GameObject>> stuck_;
    engine::TextMesh* score_ = nullptr;
    float next_ = 0.5f;
    int total_ = 0;
};

void buildDemo(engine::Engine& e) {
    GameObject* camObj = e.createObject("Main Camera");
    camObj->transform().setPosition({0, 0, -10});
    auto* cam = camObj->addComponent<engine::Camera>();
    cam->orthographicSize = 4.26f;
    cam->minVisibleWidth = 5.4f;
    cam->backgroundColor = Palette::background();

    GameObject* halo = e.createObject("halo");
    halo->addComponent<engine::SpriteRenderer>("halo", Color{0.45f, 0.6f, 1, 0.25f}, 0)->size = {
        4.5f, 4.5f};

    GameObject* dock = e.createObject("Rotator");
    auto* body = dock->addComponent<engine::SpriteRenderer>("dock_square", Palette::dock(), 2);
    body->size = {2 * kDockRadius, 2 * kDockRadius};
    dock->addComponent<DemoDock>();
    GameObject* beacon = e.createObject("beacon", dock);
    beacon->transform().setLocalPosition({0, kDockRadius * 0.55f, 0});
    beacon->addComponent<engine::SpriteRenderer>("beacon", Palette::accent(), 3)->size = {0.35f,
                                                                                          0.35f};

    GameObject* score = e.createObject("score");
    score->transform().setPosition({0, 3.5f, 0});
    auto* t = score->addComponent<engine::TextMesh>("<b>0</b>", 0.6f);
    t->color = Palette::text();
    t->sortingOrder = 20;

    e.createObject("spawner")->addComponent<DemoSpawner>(Handle<GameObject>(dock));
}

}  // namespace

void registerDemoScene(engine::Engine& engine) {
    engine.registerScene("demo", buildDemo);
}

}  // namespace halvo::window

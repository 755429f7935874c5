// Helpers for headless tests and automation: finding nodes, tapping, tree dumps.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Label;

Ptr<Node> findByName(const Ptr<Node>& root, const std::string& name);
Ptr<Node> findByTag(const Ptr<Node>& root, int tag);
// The first label (depth first, drawing order) whose text equals text.
Ptr<Label> findLabel(const Ptr<Node>& root, const std::string& text);
Ptr<Label> findLabelContaining(const Ptr<Node>& root, const std::string& part);
std::vector<Ptr<Node>> findAllByClass(const Ptr<Node>& root, const std::string& className);
// Searches the running scene.
Ptr<Node> findByName(const std::string& name);
Ptr<Node> findByTag(int tag);
Ptr<Label> findLabel(const std::string& text);

// A finger down and up at a design point, through the touch dispatch (handlers run at once).
void tapAt(Vec2 p);
// Taps the centre of a node's world rectangle.
void tapNode(const Ptr<Node>& n);
void dragFromTo(Vec2 a, Vec2 b, int steps = 5);
// The node tree: class, name, tag, z, position, size, visible, opacity, a label's text,
// a sprite's picture, children in drawing order.
nlohmann::json dumpTree(const Ptr<Node>& root);
nlohmann::json dumpTree();

}  // namespace engine

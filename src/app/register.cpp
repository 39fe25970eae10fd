namespace kavo {}

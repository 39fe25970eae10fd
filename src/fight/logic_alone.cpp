// Linked with the fight's logic and kavo_base only, so that the logic's build fails where it still needs anything else.
int main() {
    return 0;
}

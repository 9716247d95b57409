// Owns the compiled test-framework header that every test program reuses; it tests nothing.
int main() {
    return 0;
}

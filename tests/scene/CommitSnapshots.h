#pragma once
#include <filesystem>
#include <vector>

namespace scene_test {

// What a kill would leave of an SQLite store at each of its commits. While one lives, SQLite opens
// files through a thin layer over its default one; between Start and Stop, every sync of a
// write-ahead log (where a commit becomes durable) copies the files of the watched folder into a
// folder of their own. Each copy is the disk as a kill just after that commit leaves it, the one
// before it the disk of a kill just before. Only connections opened while one lives are watched;
// one lives at a time.
class CommitSnapshots {
public:
    CommitSnapshots(std::filesystem::path watched, std::filesystem::path into);
    ~CommitSnapshots();
    CommitSnapshots(const CommitSnapshots&) = delete;
    CommitSnapshots& operator=(const CommitSnapshots&) = delete;

    // Copies the folder as it is now, then copies it at every commit.
    void Start();
    // The copies, oldest first.
    std::vector<std::filesystem::path> Stop();
    // Replaces the contents of folder with those of a copy.
    static void Restore(const std::filesystem::path& copy, const std::filesystem::path& folder);

private:
    friend struct SnapshotFile;
    void Take();

    std::filesystem::path watched_;
    std::filesystem::path into_;
    std::vector<std::filesystem::path> taken_;
    bool watching_ = false;
};

}  // namespace scene_test

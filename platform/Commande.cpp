#include "platform/Commande.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace platform {

int ExecuterCommande(const std::vector<std::string>& AArguments, bool AAttendre) {
  if (AArguments.empty()) return -1;
  std::vector<std::string> a = AArguments;
  std::vector<char*> argv;
  for (auto& x : a) argv.push_back(x.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (r != 0) return -1;
  if (!AAttendre) {
    // Reaped aside, so that no zombie stays behind.
    std::thread([pid] {
      int s = 0;
      while (::waitpid(pid, &s, 0) < 0 && errno == EINTR) {
      }
    }).detach();
    return 0;
  }
  int statut = 0;
  pid_t w;
  while ((w = ::waitpid(pid, &statut, 0)) < 0 && errno == EINTR) {
  }
  if (w != pid) return -1;
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + (WIFSIGNALED(statut) ? WTERMSIG(statut) : 0);
}

}  // namespace platform

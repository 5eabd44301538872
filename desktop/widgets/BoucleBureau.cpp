#include "desktop/widgets/BoucleBureau.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
// io_context first: the detail headers need what it declares before them.
#include <boost/asio/io_context.hpp>
#include <boost/asio/detail/reactor.hpp>
#include <boost/asio/detail/scheduler.hpp>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "platform/BoucleEvenements.h"

namespace desktop::widgets {

namespace {

namespace ad = boost::asio::detail;
static_assert(std::is_same_v<ad::reactor, ad::epoll_reactor>, "the loop is watched through its epoll descriptor");

// Asio keeps private what an outer loop must know: the reactor's epoll
// descriptor (readable once a socket, timer or signal is ready), the
// scheduler's queue (handlers ready but not run), and the flag by which a
// post interrupts the reactor (so that a post while no thread waits in the
// reactor still makes that descriptor readable). An explicit instantiation
// may name private members; each one is read through the friend it defines.
template <typename Etiquette, auto Membre>
struct Ouverture {
  friend auto MembrePrive(Etiquette) { return Membre; }
};
struct DescripteurEpoll {
  friend auto MembrePrive(DescripteurEpoll);
};
struct VerrouOrdonnanceur {
  friend auto MembrePrive(VerrouOrdonnanceur);
};
struct TacheInterrompue {
  friend auto MembrePrive(TacheInterrompue);
};
struct FileOrdonnanceur {
  friend auto MembrePrive(FileOrdonnanceur);
};
struct OperationTache {
  friend auto MembrePrive(OperationTache);
};
template struct Ouverture<DescripteurEpoll, &ad::epoll_reactor::epoll_fd_>;
template struct Ouverture<VerrouOrdonnanceur, &ad::scheduler::mutex_>;
template struct Ouverture<TacheInterrompue, &ad::scheduler::task_interrupted_>;
template struct Ouverture<FileOrdonnanceur, &ad::scheduler::op_queue_>;
template struct Ouverture<OperationTache, &ad::scheduler::task_operation_>;

bool Lisible(int ADescripteur) {
  pollfd p{ADescripteur, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

}  // namespace

struct TBoucleBureau::Interne {
  ad::scheduler* Ordonnanceur = nullptr;
  int Epoll = -1;
  int Reveil = -1;  // eventfd: work already queued when Qt was about to block
  QSocketNotifier* NotificationEpoll = nullptr;
  QSocketNotifier* NotificationReveil = nullptr;
  QMetaObject::Connection AvantAttente;
  bool DansAttente = false;

  // A handler ready to run: anything in the queue besides the reactor's own
  // operation. Under the scheduler's lock.
  bool HandlerEnFile() {
    ad::conditionally_enabled_mutex::scoped_lock verrou(Ordonnanceur->*MembrePrive(VerrouOrdonnanceur{}));
    return HandlerEnFileVerrouille();
  }
  bool HandlerEnFileVerrouille() {
    auto& file = Ordonnanceur->*MembrePrive(FileOrdonnanceur{});
    ad::scheduler_operation* tache = &(Ordonnanceur->*MembrePrive(OperationTache{}));
    ad::scheduler_operation* premier = file.front();
    if (!premier) return false;
    return premier != tache || ad::op_queue_access::next(premier) != nullptr;
  }
};

TBoucleBureau::TBoucleBureau(platform::BoucleEvenements& ABoucle, QObject* AParent)
    : QObject(AParent), FBoucle(ABoucle), FInterne(std::make_unique<Interne>()) {
  boost::asio::io_context& contexte = FBoucle.Contexte();
  FInterne->Ordonnanceur = &boost::asio::use_service<ad::scheduler>(contexte);
  auto& reacteur = boost::asio::use_service<ad::epoll_reactor>(contexte);
  // The reactor becomes the scheduler's task now, not at the first socket:
  // posts then interrupt it, which Qt sees.
  reacteur.init_task();
  FInterne->Epoll = reacteur.*MembrePrive(DescripteurEpoll{});
  FInterne->Reveil = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (FInterne->Epoll < 0 || FInterne->Reveil < 0) throw std::runtime_error("boucle principale : descripteurs indisponibles");
  FInterne->NotificationEpoll = new QSocketNotifier(FInterne->Epoll, QSocketNotifier::Read, this);
  connect(FInterne->NotificationEpoll, &QSocketNotifier::activated, this, [this] { Traiter(); });
  FInterne->NotificationReveil = new QSocketNotifier(FInterne->Reveil, QSocketNotifier::Read, this);
  connect(FInterne->NotificationReveil, &QSocketNotifier::activated, this, [this] {
    uint64_t n;
    [[maybe_unused]] const ssize_t lu = ::read(FInterne->Reveil, &n, sizeof n);
    Traiter();
  });
  if (auto* repartiteur = QAbstractEventDispatcher::instance(thread()))
    FInterne->AvantAttente = connect(repartiteur, &QAbstractEventDispatcher::aboutToBlock, this, [this] { AvantAttente(); });
  Armer();
}

TBoucleBureau::~TBoucleBureau() {
  disconnect(FInterne->AvantAttente);
  delete FInterne->NotificationEpoll;
  delete FInterne->NotificationReveil;
  ::close(FInterne->Reveil);
}

int TBoucleBureau::Executer() {
  if (FBoucle.Termine()) return 0;
  Traiter();
  if (FBoucle.Termine()) return 0;
  return QCoreApplication::exec();
}

void TBoucleBureau::Traiter() {
  for (int i = 0; i < kToursParReveil && !FBoucle.Termine(); ++i) {
    if (!FInterne->HandlerEnFile() && !Lisible(FInterne->Epoll)) break;
    FBoucle.Tour(false);
  }
  VerifierFin();
  Armer();
}

// Nothing more for Qt: the program's loop finds nothing either and runs its
// hooks once. A hook that opens a modal loop does not run them again inside.
void TBoucleBureau::AvantAttente() {
  if (FInterne->DansAttente || FBoucle.Termine()) return;
  FInterne->DansAttente = true;
  struct Sortie {
    bool& Drapeau;
    ~Sortie() { Drapeau = false; }
  } sortie{FInterne->DansAttente};
  FBoucle.Tour(false);
  VerifierFin();
  Armer();
}

void TBoucleBureau::VerifierFin() {
  if (FBoucle.Termine()) QCoreApplication::exit(0);
}

void TBoucleBureau::Armer() {
  bool enFile;
  {
    ad::conditionally_enabled_mutex::scoped_lock verrou(FInterne->Ordonnanceur->*MembrePrive(VerrouOrdonnanceur{}));
    enFile = FInterne->HandlerEnFileVerrouille();
    // No thread waits in the reactor: the next post interrupts it, which
    // makes the epoll descriptor readable.
    if (!enFile) FInterne->Ordonnanceur->*MembrePrive(TacheInterrompue{}) = false;
  }
  if (enFile) {
    const uint64_t un = 1;
    [[maybe_unused]] const ssize_t ecrit = ::write(FInterne->Reveil, &un, sizeof un);
  }
}

}  // namespace desktop::widgets

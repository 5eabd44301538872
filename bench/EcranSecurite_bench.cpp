// Opening the security settings screen over a settings file holding 500
// privileged addresses, from the screen's creation to its first paint (the
// real publication manager behind it), against a plain QListWidget of the
// screen's size filled with the same 500 strings and painted the same way.
// The screen is freed, and the list widget too, outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/ParametresApplication.h"
#include "core/DictionnaireExtensions.h"
#include "desktop/screens/EcnHttpParametresSecurite.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "platform/Guid.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAdresses = 500;

QApplication& Application() {
  static int argc = 1;
  static char nom[] = "bench_EcranSecurite";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  return *app;
}

core::String Adresse(int i) {
  return u"10.0." + core::String(QString::number(i / 250).toStdU16String()) + u"." +
         QString::number(i % 250 + 1).toStdU16String();
}

// The real manager over a fresh settings file holding the addresses, once.
struct Parametres {
  Parametres() {
    Application();
    Dossier = fs::temp_directory_path() / ("bench-ecrans-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(Dossier);
    Persistance = core::CreerRef<app::TPersistanceParametresApplicatif>(Dossier / "parametres.xcfg");
    (void)Persistance->Charger();
    Admin = core::CreerRef<linkmanager::TAdminGestionPublicationServeurHttp>(Persistance.Get(),
                                                                              linkmanager::TypeEnvironnementPublication{});
    for (int i = 0; i < kAdresses; ++i) Admin->AjouterIPPrivilegiee(Adresse(i));
    core::TSingletonDictionnaireExtensions::AjouterExtension(webserver::IGestionPublicationServeurHttp::IID, Admin.Get());
  }
  ~Parametres() {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(webserver::IGestionPublicationServeurHttp::IID);
    Admin = nullptr;
    Persistance = nullptr;
    std::error_code e;
    fs::remove_all(Dossier, e);
  }
  fs::path Dossier;
  core::TRef<app::TPersistanceParametresApplicatif> Persistance;
  core::TRef<linkmanager::TAdminGestionPublicationServeurHttp> Admin;
};

Parametres& LesParametres() {
  static Parametres p;
  return p;
}

void BM_EcranSecurite(benchmark::State& state) {
  LesParametres();
  QImage image(747, 354, QImage::Format_RGB32);
  for (auto _ : state) {
    auto fiche = std::make_unique<desktop::screens::TFicheParametresSecurite>();
    fiche->show();
    fiche->render(&image);
    state.PauseTiming();
    if (fiche->Adresses().size() != kAdresses) state.SkipWithError("addresses not loaded");
    fiche.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EcranSecurite)->Unit(benchmark::kMillisecond);

void BM_QListWidget(benchmark::State& state) {
  LesParametres();
  QImage image(747, 354, QImage::Format_RGB32);
  for (auto _ : state) {
    auto liste = std::make_unique<QListWidget>();
    liste->resize(747, 354);
    // The same strings, read from the same manager.
    for (const core::String& a : LesParametres().Admin->GetIPPrivilegiees())
      liste->addItem(QString::fromStdU16String(a));
    liste->show();
    liste->render(&image);
    state.PauseTiming();
    liste.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QListWidget)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Users-base change orders applied on the web server: 10 000 password
// changes of 10 000 users, each as the database server sends it (class name,
// request form), read by one channel's reader first in a context that, as
// the school base's, refuses the users table's name, then again in the users
// base's, and run as the link runs it; beside the same rows
// changed directly in the users base through ModifierCS. Each iteration is
// the 10 000 changes.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "linkmanager/BaseUtilisateursLien.h"
#include "model/contracts/Contrats.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "objectdb/CommandesModification.h"
#include "objectdb/LecteurOrdres.h"
#include "objectdb/NetFormatter.h"
#include "objectdb/NetXi.h"
#include "platform/Texte.h"
#include "serverlink/CanalLien.h"
#include "serverlink/KxClientServeur.h"
#include "serverlink/OrdreDeclencherException.h"

namespace {

using core::Cardinal;
namespace ms = model::shared;

constexpr Cardinal kUtilisateurs = 10000;

core::TypeMotDePasseCrypte MotDePasse(Cardinal AUtilisateur, int APasse) {
  return core::ChaineVersMotDePasseCrypte(platform::U16("mdp-" + std::to_string(AUtilisateur) + (APasse ? "b" : "a")));
}

// The server's base and the web server's copy with the same 10 000 users,
// and the bodies of two password changes of each (alternating passes).
struct TJeu {
  TJeu() {
    if (!Serveur.Prete || !Copie.Prete) throw std::runtime_error("base des utilisateurs");
    auto& s = *Serveur.Xi.XiUtilisateur();
    // Made by the server's users service, which gives each row its ident.
    auto service = model::contracts::Acceder<model::contracts::IServiceUtilisateur>(*Serveur.Services);
    for (Cardinal i = 0; i < kUtilisateurs; ++i) {
      Cardinal n = 0;
      if (service->Creer(platform::U16("Utilisateur " + std::to_string(i)), platform::U16("u" + std::to_string(i)),
                         ms::TypeGenreUtilisateur::GU_Standard, n) ||
          n == 0)
        throw std::runtime_error("utilisateur refusé");
      Numeros.push_back(n);
      objectdb::TCommandeModificationArticle creation(Serveur.Table(serverlink::kTableUtilisateurs),
                                                      objectdb::TypeNetCommande::C, n);
      if (!Appliquer(serverlink::SerialiserOrdre(creation, true))) throw std::runtime_error("création refusée");
    }
    for (int passe = 0; passe < 2; ++passe)
      for (Cardinal i = 0; i < kUtilisateurs; ++i) {
        auto u = s.Get(Numeros[i]);
        u.MotDePasse = MotDePasse(i, passe);
        s.ModifierArticle(Numeros[i], u);
        objectdb::TCommandeModificationArticle m(Serveur.Table(serverlink::kTableUtilisateurs), objectdb::TypeNetCommande::M, Numeros[i]);
        Corps.push_back(serverlink::SerialiserOrdre(m, true));
      }
    for (int passe = 0; passe < 2; ++passe)
      for (Cardinal i = 0; i < kUtilisateurs; ++i) MotsDePasse[passe].push_back(MotDePasse(i, passe));
    for (Cardinal i = 0; i < kUtilisateurs; ++i)
      NumerosCopie.push_back(Copie.Xi.XiUtilisateur()->NumeroDeLogin(
          core::ChaineVersLoginCrypte(platform::U16("u" + std::to_string(i)))));
  }
  // What the link does with one order of the users base; without the
  // school base's context (AEcole false), the floor of reading and applying.
  bool Appliquer(std::string_view ACorps, bool AEcole = true) {
    auto ordre = serverlink::LireOrdreServeur(
        Lecteur, ACorps, AEcole ? static_cast<objectdb::IContexteSerialisation*>(Ecole.Get()) : nullptr,
        Copie.Contexte());
    bool reussi = true;
    // No answer is asked for: the text is empty.
    static_cast<void>(serverlink::ExecuterEtRepondre(*ordre, false, [&](const std::exception&) { reussi = false; }));
    Lecteur.Rendre(std::move(ordre));
    return reussi;
  }

  // Stands for the school base's context: it knows no users-base table and
  // refuses the name as the school base's does.
  core::TRef<objectdb::TContexteSerialisation> Ecole = core::CreerRef<objectdb::TContexteSerialisation>();
  linkmanager::TBaseUtilisateursLien Serveur{ms::TypeModeBaseUtilisateur::modeSrv};
  linkmanager::TBaseUtilisateursLien Copie;
  objectdb::TLecteurOrdres Lecteur{serverlink::OrdresClientParDefaut()};
  std::vector<Cardinal> Numeros, NumerosCopie;
  std::vector<std::string> Corps;
  std::vector<core::TypeMotDePasseCrypte> MotsDePasse[2];
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

void BM_OrdresBaseUtilisateurs(benchmark::State& state) {
  TJeu& j = Jeu();
  size_t tour = 0;
  for (auto _ : state) {
    const size_t debut = (tour++ % 2) * kUtilisateurs;
    for (size_t i = 0; i < kUtilisateurs; ++i)
      if (!j.Appliquer(j.Corps[debut + i])) state.SkipWithError("ordre refusé");
  }
  state.SetItemsProcessed(state.iterations() * kUtilisateurs);
}
BENCHMARK(BM_OrdresBaseUtilisateurs)->Unit(benchmark::kMillisecond);

// The same orders read at once in the users base's context: what the
// school base's refusal costs above.
void BM_OrdresBaseUtilisateursSansRefus(benchmark::State& state) {
  TJeu& j = Jeu();
  size_t tour = 0;
  for (auto _ : state) {
    const size_t debut = (tour++ % 2) * kUtilisateurs;
    for (size_t i = 0; i < kUtilisateurs; ++i)
      if (!j.Appliquer(j.Corps[debut + i], false)) state.SkipWithError("ordre refusé");
  }
  state.SetItemsProcessed(state.iterations() * kUtilisateurs);
}
BENCHMARK(BM_OrdresBaseUtilisateursSansRefus)->Unit(benchmark::kMillisecond);

void BM_ModificationDirecte(benchmark::State& state) {
  TJeu& j = Jeu();
  auto& t = *j.Copie.Xi.XiUtilisateur();
  int passe = 0;
  for (auto _ : state) {
    for (Cardinal i = 0; i < kUtilisateurs; ++i) {
      ms::TypeUtilisateur u = t.Get(j.NumerosCopie[i]);
      u.MotDePasse = j.MotsDePasse[passe][i];
      t.ModifierCS(j.NumerosCopie[i], u);
    }
    passe = 1 - passe;
  }
  state.SetItemsProcessed(state.iterations() * kUtilisateurs);
}
BENCHMARK(BM_ModificationDirecte)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();

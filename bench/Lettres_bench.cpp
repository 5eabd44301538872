// The letters: forgetting a deleted person over 100 000 sent letters (1 000
// of them sent to that person) through the sent-letter service, beside the
// same index lookups and ModifierCS calls written by hand; and 10 000 letter
// templates read through their current stored layout, beside a hand-written
// little-endian copy from the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/BaseNeuve.h"
#include "bench/CopieManuelle.h"
#include "formats/shared/NetTableQdr_LettreType.h"
#include "model/queries/BaseXiQdr.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/Texte.h"
#include "services/shared/ImplServiceQdr_LettreEnvoyee.h"

namespace {

using namespace formats::shared;
namespace ms = model::shared;
using core::Cardinal;
using GIM = ms::TypeGenreIndividuMessage;

// ---- forgetting a person ----

constexpr Cardinal kLettres = 100000;
constexpr Cardinal kPersonne = 7;
constexpr Cardinal kLettresDeLaPersonne = 1000;
// Kinds with no table at the shared layer, so that the numbers need no rows.
constexpr GIM kGenrePersonne = GIM::GIM_Eleve;
const Integer kEleve = static_cast<Integer>(kGenrePersonne);

struct TLettresEnvoyees {
  std::unique_ptr<model::queries::TBaseXiQdr> Base = model::queries::TBaseXiQdr::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TRef<services::shared::TServiceLettreEnvoyeeQdr> Service;
  std::vector<Cardinal> DeLaPersonne;
  TLettresEnvoyees() {
    Net.SetBaseXi(Base.get());
    Service = services::shared::CreerService<services::shared::TServiceLettreEnvoyeeQdr>(&Liste, Base.get(), &Net);
    auto& t = *Base->XiLettreEnvoyee();
    ms::TypeFichierExterne f;
    f.Ident = Base->XiFichierExterne()->GetIdentValide();
    f.Genre = ms::kGenreFichierLettreEnvoyee;
    f.CheminRelatif = u"lettre.pdf";
    const Cardinal fichier = Base->XiFichierExterne()->CreerCS(f);
    for (Cardinal i = 0; i < kLettres; ++i) {
      ms::TypeLettreEnvoyee l;
      l.Ident = t.GetIdentValide();
      const bool personne = i % (kLettres / kLettresDeLaPersonne) == 0;
      l._GenreDestinataire = static_cast<Integer>(i % 3 == 0 ? kGenrePersonne : GIM::GIM_MaitreDeStage);
      if (personne) l._GenreDestinataire = kEleve;
      l.NumeroDestinataire = personne ? kPersonne : 100 + i % 5000;
      l._GenreCible = static_cast<Integer>(GIM::GIM_RespEntreprise);
      l.NumeroFichierExterne = fichier;
      l.NumeroCible = 1 + i % 900;
      l.NomDestinataire = u"M. Dupont";
      const Cardinal n = t.CreerCS(l);
      if (personne) DeLaPersonne.push_back(n);
    }
  }
  ~TLettresEnvoyees() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  // The person's letters get their number back, outside the timing.
  void Remettre() {
    auto& t = *Base->XiLettreEnvoyee();
    for (Cardinal n : DeLaPersonne) {
      auto l = t.Get(n);
      l.NumeroDestinataire = kPersonne;
      t.ModifierCS(n, l);
    }
  }
  bool Oublie() { return Base->XiLettreEnvoyee()->NumerosArticlesDestinataireNumeroEtGenre(kPersonne, kGenrePersonne).empty(); }
};

TLettresEnvoyees& Lettres() {
  static TLettresEnvoyees l;
  return l;
}

template <class F>
void Oublier(benchmark::State& state, F AOublier) {
  auto& l = Lettres();
  for (auto _ : state) {
    state.PauseTiming();
    l.Remettre();
    state.ResumeTiming();
    AOublier(l);
    state.PauseTiming();
    if (!l.Oublie()) state.SkipWithError("not forgotten");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLettresDeLaPersonne);
}

void BM_OublierPersonneService(benchmark::State& state) {
  Oublier(state, [](TLettresEnvoyees& l) { l.Service->GererSuppressionCibleOuDestinataire(kGenrePersonne, kPersonne); });
}
BENCHMARK(BM_OublierPersonneService)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_OublierPersonneALaMain(benchmark::State& state) {
  Oublier(state, [](TLettresEnvoyees& l) {
    auto& t = *l.Base->XiLettreEnvoyee();
    for (Cardinal n : t.NumerosArticlesDestinataireNumeroEtGenre(kPersonne, kGenrePersonne)) {
      auto e = t.Get(n);
      e.NumeroDestinataire = 0;
      t.ModifierCS(n, e);
    }
    for (Cardinal n : t.NumerosArticlesCibleNumeroEtGenre(kPersonne, kGenrePersonne)) {
      auto e = t.Get(n);
      e.NumeroCible = 0;
      t.ModifierCS(n, e);
    }
  });
}
BENCHMARK(BM_OublierPersonneALaMain)->Unit(benchmark::kMicrosecond)->Iterations(20);

// ---- reading the templates ----

constexpr Cardinal kModeles = 10000;
constexpr Cardinal kFichiers = 100;
constexpr Cardinal kMarqueur = 0x69547241;

void Preparer(essai::TBaseXiPersonnes& b) {
  for (Cardinal i = 1; i <= kFichiers; ++i) {
    ms::TypeFichierExterne f;
    f.Ident = i;
    f.Genre = 2;
    f.CheminRelatif = u"MODELE" + platform::U16(std::to_string(i)) + u".COU";
    b.Creer(b.XiFichierExterne(), f);
  }
}

struct TSource {
  essai::TPersonnesEssai E;
  TSource() {
    Preparer(E.Base);
    for (Cardinal i = 1; i <= kModeles; ++i) {
      ms::TypeLettreType l;
      l.Ident = i;
      l.Libelle = u"Relance n° " + platform::U16(std::to_string(i));
      l._Categorie = static_cast<Integer>(i % 23);
      l.NumeroFichierExterne = 1 + i % kFichiers;
      l.DateCreation = 45000 + i;
      l._GenreDestinataire = static_cast<Integer>(i % 8);
      l._OptionsVisibilite = 36;
      l.ProposeeParDefaut = true;
      l.ProduitsUtilisateurs = ms::TypeProduitsMessage{objectdb::TypeProduitQuorvel::Tzq_VELMARE};
      E.Base.Creer(E.Base.XiLettreType(), l);
    }
  }
};

const std::vector<uint8_t>& Section() {
  static TSource s;
  static const std::vector<uint8_t> octets = s.E.Ecrire(u"LETTRETYPE");
  return octets;
}

void BM_LireModelesFormatCourant(benchmark::State& state) {
  const auto& octets = Section();
  String erreur;
  essai_bench::SurBaseNeuve(
      state, kModeles, Preparer, [&](essai::TPersonnesEssai& e) { erreur = e.Lire(u"LETTRETYPE", octets); },
      [&](essai::TPersonnesEssai& e) { return erreur.empty() && e.Base.XiLettreType()->NombreArticles() == kModeles; });
}
BENCHMARK(BM_LireModelesFormatCourant)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LireModelesCopieManuelle(benchmark::State& state) {
  const auto& octets = Section();
  essai_bench::SurBaseNeuve(
      state, kModeles, Preparer,
      [&](essai::TPersonnesEssai& e) {
        auto& t = *e.Base.XiLettreType();
        auto& fichiers = *e.Base.XiFichierExterne();
        essai_bench::TLecteur l{octets.data(), octets.data() + octets.size()};
        t.SetCompteurIdent(l.Cardinal32());
        const Cardinal n = l.Cardinal32();
        for (Cardinal k = 0; k < n; ++k) {
          l.Cardinal32();  // marker
          ms::TypeLettreType x;
          x.Ident = l.Cardinal32();
          x._OrigineCreation = static_cast<Integer>(l.Cardinal32());
          x.Libelle = l.Chaine();
          x._Categorie = static_cast<Integer>(l.Cardinal32());
          x.IdentLettreTypeSuivante = l.Cardinal32();
          x.DelaiLettreTypeSuivante = l.Cardinal32();
          x.NumeroFichierExterne = fichiers.IdentEnNumero(l.Cardinal32());
          std::memcpy(&x.DateCreation, l.p, 8);
          l.p += 8;
          x._GenreDestinataire = static_cast<Integer>(l.Cardinal32());
          x._GenreCible = static_cast<Integer>(l.Cardinal32());
          x.ProposeeParDefaut = l.Octet();
          x.ProduitsUtilisateurs = ms::TypeProduitsMessage::DepuisOctets(l.p++);
          x._OptionsVisibilite = l.Cardinal32();
          x.FichierPresent = l.Octet();
          x.EstExtrait = true;
          t.CreerArticle_Untyped(&x);
        }
      },
      [](essai::TPersonnesEssai& e) { return e.Base.XiLettreType()->NombreArticles() == kModeles; });
}
BENCHMARK(BM_LireModelesCopieManuelle)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

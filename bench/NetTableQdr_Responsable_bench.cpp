// 100 000 guardians written and read through their current stored layout
// (markers, field by field, the references converted between idents and
// article numbers), beside a hand-written little-endian copy of the same
// fields and strings from and into the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/BaseNeuve.h"
#include "bench/CopieManuelle.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_Situation.h"
#include "platform/Texte.h"
#include "webserver/JournauxHttp.h"

namespace {

using namespace formats::shared;
namespace ms = model::shared;
using core::Cardinal;
using core::Integer;

constexpr Cardinal kResponsables = 100000;
constexpr Cardinal kAuthentifiants = 2;  // the main and the regional workspace login rows, shared

// The referenced rows every base of this benchmark holds.
void Preparer(essai::TBaseXiPersonnes& b) {
  for (Cardinal i = 1; i <= kAuthentifiants; ++i) {
    ms::TypeAuthentifiant a;
    a.Ident = i;
    a.GenreConnexion = ms::TypeGenreConnexion::GConnex_Resp;
    a.GenreAuthentifiant = static_cast<ms::TypeGenreAuthentifiant>(i - 1);
    b.Creer(b.Authentifiants, a);
  }
  ms::TypeCivilite c;
  c.Ident = 1;
  c.Nom = u"M.";
  b.Creer(b.Civilites, c);
}

ms::TypeResponsable Ligne(Cardinal i) {
  ms::TypeResponsable r;
  r.Ident = i;
  r.Nom = u"Responsable " + platform::U16(std::to_string(i));
  r.Prenoms = u"Élise Anne";
  r.NumeroCivilite = 1;
  r.IdentSconet = i * 3;
  r.NbEnfantsACharge = 2;
  r.NumeroAuthentifiant = 1;
  r.NumeroAuthentifiantENT = 2;
  return r;
}

struct TSource {
  essai::TPersonnesEssai E;
  TSource() {
    Preparer(E.Base);
    for (Cardinal i = 1; i <= kResponsables; ++i) E.Base.Creer(E.Base.Responsables, Ligne(i));
  }
};

TSource& Source() {
  static TSource s;
  return s;
}
const std::vector<uint8_t>& Section() {
  static const std::vector<uint8_t> octets = [] {
    try {
      return Source().E.Ecrire(u"RESPONSABLE");
    } catch (objectdb::EExceptionSerializationNetDonnee& e) {
      fprintf(stderr, "%s\n", platform::U8(essai::TPersonnesEssai::Arbre(e.GetResultat())).substr(0, 2000).c_str());
      throw;
    }
  }();
  return octets;
}

// ---- hand-written copy of the same bytes ----

using essai_bench::TEcrivain;
using essai_bench::TLecteur;

void BM_LireResponsablesFormatCourant(benchmark::State& state) {
  const auto& octets = Section();
  String erreur;
  essai_bench::SurBaseNeuve(
      state, kResponsables, Preparer, [&](essai::TPersonnesEssai& e) { erreur = e.Lire(u"RESPONSABLE", octets); },
      [&](essai::TPersonnesEssai& e) { return erreur.empty() && e.Base.Responsables->NombreArticles() == kResponsables; });
}
BENCHMARK(BM_LireResponsablesFormatCourant)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LireResponsablesCopieManuelle(benchmark::State& state) {
  const auto& octets = Section();
  essai_bench::SurBaseNeuve(
      state, kResponsables, Preparer,
      [&](essai::TPersonnesEssai& e) {
        auto& b = e.Base;
        TLecteur l{octets.data(), octets.data() + octets.size()};
        b.Responsables->SetCompteurIdent(l.Cardinal32());
        const Cardinal n = l.Cardinal32();
        for (Cardinal k = 0; k < n; ++k) {
          l.Cardinal32();  // marker
          ms::TypeResponsable r;
          r.Ident = l.Cardinal32();
          r.Nom = l.Chaine();
          r.Prenoms = l.Chaine();
          r.NumeroSituation = b.Situations->IdentEnNumero(l.Cardinal32());
          r.NumeroCivilite = b.Civilites->IdentEnNumero(l.Cardinal32());
          r.NumeroProfession = b.Professions->IdentEnNumero(l.Cardinal32());
          r.IdentSconet = l.Cardinal32();
          r.EstDelegue = l.Octet();
          r.DestinataireInfosGenerales = l.Octet();
          r.NbEnfantsACharge = l.Cardinal32();
          r.NbEnfantsSecondDegre = l.Cardinal32();
          r.NbEnfantsEtablissement = l.Cardinal32();
          r.NumeroAuthentifiant = b.Authentifiants->IdentEnNumero(l.Cardinal32());
          r.NumeroAuthentifiantENT = b.Authentifiants->IdentEnNumero(l.Cardinal32());
          r.NumeroAuthentifiantCAS = b.Authentifiants->IdentEnNumero(l.Cardinal32());
          r.NumeroCoordonnees = b.Coordonnees->IdentEnNumero(l.Cardinal32());
          r.EstExtrait = true;
          b.Responsables->CreerArticle_Untyped(&r);
        }
      },
      [](essai::TPersonnesEssai& e) { return e.Base.Responsables->NombreArticles() == kResponsables; });
}
BENCHMARK(BM_LireResponsablesCopieManuelle)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EcrireResponsablesFormatCourant(benchmark::State& state) {
  auto& s = Source();
  for (auto _ : state) benchmark::DoNotOptimize(s.E.Ecrire(u"RESPONSABLE").size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kResponsables);
}
BENCHMARK(BM_EcrireResponsablesFormatCourant)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EcrireResponsablesCopieManuelle(benchmark::State& state) {
  auto& b = Source().E.Base;
  for (auto _ : state) {
    TEcrivain w;
    w.Cardinal32(b.Responsables->CompteurIdent());
    w.Cardinal32(b.Responsables->NombreArticles());
    const auto ident = [](const objectdb::TXiClientServeur_* t, Cardinal n) { return n ? t->NumeroEnIdent(n) : 0; };
    for (Cardinal n = 1; n <= b.Responsables->NombreArticles(); ++n) {
      const ms::TypeResponsable& r = *b.Responsables->Lire(n);
      w.Cardinal32(0x69547241);
      w.Cardinal32(r.Ident);
      w.Chaine(r.Nom);
      w.Chaine(r.Prenoms);
      w.Cardinal32(ident(b.Situations, r.NumeroSituation));
      w.Cardinal32(ident(b.Civilites, r.NumeroCivilite));
      w.Cardinal32(ident(b.Professions, r.NumeroProfession));
      w.Cardinal32(r.IdentSconet);
      w.Octet(r.EstDelegue);
      w.Octet(r.DestinataireInfosGenerales);
      w.Cardinal32(r.NbEnfantsACharge);
      w.Cardinal32(r.NbEnfantsSecondDegre);
      w.Cardinal32(r.NbEnfantsEtablissement);
      w.Cardinal32(ident(b.Authentifiants, r.NumeroAuthentifiant));
      w.Cardinal32(ident(b.Authentifiants, r.NumeroAuthentifiantENT));
      w.Cardinal32(ident(b.Authentifiants, r.NumeroAuthentifiantCAS));
      w.Cardinal32(ident(b.Coordonnees, r.NumeroCoordonnees));
    }
    if (w.V != Section()) state.SkipWithError("not the same bytes");
    benchmark::DoNotOptimize(w.V.size());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kResponsables);
}
BENCHMARK(BM_EcrireResponsablesCopieManuelle)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

// 100 000 subjects of this product's base at 11.2.0.0 read through their
// old 250-byte layout (markers, field by field, a meta-subject ident and a
// national code each, the codes kept by the converter of national codes),
// beside the same subjects read through the current layout; and the
// converter's pass after reading over 10 000 subjects with codes, each one
// made an imported subject and linked.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/ProprietesPubliees.h"
#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiMatieres_test.h"
#include "formats/shared/NetTableQdr_Matiere.h"
#include "model/contracts/ServicesNuls.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "platform/Texte.h"

namespace {

using namespace formats::shared;
namespace ms = model::shared;
namespace mc = model::contracts;
using core::Cardinal;
using core::TypeVersion;
using P = TypeProduitQuorvel;

constexpr Cardinal kMatieres = 100000;
constexpr Cardinal kMatieresAvecCodes = 10000;
constexpr Cardinal kMetas = 30;

// The thirty meta-subjects the subjects name, idents 1 to 30.
void Preparer(essai::TBaseXiMatieres& b) {
  for (Cardinal i = 1; i <= kMetas; ++i)
    b.Meta(i, MetaMatieresPreExistantes()[i - 1].Libelle, MetaMatieresPreExistantes()[i - 1].Origine);
}

String Chiffres(Cardinal i) { return platform::U16(std::to_string(i)); }
// Unique on their first 6 characters up to 99 999.
String Code(Cardinal i) { return u"M" + Chiffres(i); }
String Libelle(Cardinal i) { return u"Matière " + Chiffres(i); }
String LibelleLong(Cardinal i) { return u"Matière enseignée numéro " + Chiffres(i); }
Cardinal Meta(Cardinal i) { return 1 + i % kMetas; }
String CodeSconet(Cardinal i) { return Chiffres(100000 + i % 900000); }

std::vector<uint8_t> SectionAncienne(Cardinal ANombre) {
  essai::TMatieresEssai e(P::Tzq_VELMARE, TypeVersion(11, 2));
  essai::TSectionAncienne s(e.Table(u"MATIERE")->GetInfosArticle());
  for (Cardinal i = 1; i <= ANombre; ++i)
    s.Ajouter(essai::TEnregistrementAncien(250)
                  .Cardinal32(0, i)
                  .ChaineCourte(4, 16, Code(i))
                  .ChaineCourte(38, 30, Libelle(i))
                  .ChaineCourte(100, 65, LibelleLong(i))
                  .Cardinal32(232, Meta(i))
                  .ChaineCourte(236, 6, CodeSconet(i)));
  return s.Octets(ANombre);
}

const std::vector<uint8_t>& SectionAncienne() {
  static const std::vector<uint8_t> octets = SectionAncienne(kMatieres);
  return octets;
}

const std::vector<uint8_t>& SectionCourante() {
  static const std::vector<uint8_t> octets = [] {
    essai::TMatieresEssai e;
    Preparer(e.Base);
    for (Cardinal i = 1; i <= kMatieres; ++i) {
      ms::TypeMatiere m;
      e.Base.Matieres->InitialiserArticle(m);
      m.Ident = i;
      m.Code = Code(i);
      m.Libelle = Libelle(i);
      m.LibelleLong = LibelleLong(i);
      m.NumeroMetaMatiere = e.Base.Metas->IdentEnNumero(Meta(i));
      essai::TBaseXiMatieres::Creer(e.Base.Matieres, m);
    }
    return e.Ecrire(u"MATIERE");
  }();
  return octets;
}

// Each iteration reads into a fresh base holding the meta-subjects, made
// and checked outside the timing.
void LireDansUneBaseNeuve(benchmark::State& state, const TypeVersion& AVersion, const std::vector<uint8_t>& AOctets) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<essai::TMatieresEssai>(P::Tzq_VELMARE, AVersion);
    Preparer(e->Base);
    state.ResumeTiming();
    const String erreur = e->Lire(u"MATIERE", AOctets);
    state.PauseTiming();
    const auto* m = e->Base.Matieres->Lire(e->Base.Matieres->IdentEnNumero(kMatieres));
    if (!erreur.empty() || e->Base.Matieres->NombreArticles() != kMatieres || !m ||
        m->NumeroMetaMatiere != e->Base.Metas->IdentEnNumero(Meta(kMatieres)) || m->LibelleLong != LibelleLong(kMatieres))
      state.SkipWithError("not the subjects written");
    e.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMatieres);
}

void BM_LireMatieresVLQAvant1200(benchmark::State& state) {
  LireDansUneBaseNeuve(state, TypeVersion(11, 2), SectionAncienne());
}
BENCHMARK(BM_LireMatieresVLQAvant1200)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LireMatieresCourantes(benchmark::State& state) {
  LireDansUneBaseNeuve(state, TypeVersion(12, 0, 0, 17), SectionCourante());
}
BENCHMARK(BM_LireMatieresCourantes)->Unit(benchmark::kMillisecond)->Iterations(5);

// Imported subjects made in the imported table, as the server would.
class TServiceMatiereGEP : public core::TObjetInterfacable, public mc::TServiceMatiereGEPNul {
 public:
  explicit TServiceMatiereGEP(ms::TXiMatiereGEP* ATable) : FTable(ATable) {}
  void CreerSurModele(const mc::TypeMatiereGEP& AModele, Cardinal& ANumeroCree) override {
    ANumeroCree = essai::TBaseXiMatieres::Creer(FTable, reinterpret_cast<const ms::TypeMatiereGEP&>(AModele));
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceMatiereGEP>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiMatiereGEP* FTable;
};

class TServiceRelation : public core::TObjetInterfacable, public mc::TServiceRelationMatiereMatiereGEPNul {
 public:
  void Creer(Cardinal, Cardinal, const String&, const String&, Cardinal& ANumeroCree) override { ANumeroCree = ++Liens; }
  Cardinal Liens = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationMatiereMatiereGEP>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

void BM_PostLectureCodesNationaux(benchmark::State& state) {
  static const std::vector<uint8_t> octets = SectionAncienne(kMatieresAvecCodes);
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<essai::TMatieresEssai>(P::Tzq_VELMARE, TypeVersion(11, 2));
    Preparer(e->Base);
    auto* etablissements = e->Base.GetTable<ms::TXiEtablissementBase>();
    ms::TypeEtablissementBase principal;
    etablissements->InitialiserArticle(principal);
    principal.Ident = 1;
    essai::TBaseXiMatieres::Creer(etablissements, principal);
    auto* geps = e->Base.GetTable<ms::TXiMatiereGEP>();
    auto service = core::CreerRef<TServiceMatiereGEP>(geps);
    e->Base.Recenser<mc::IServiceMatiereGEP>(service);
    auto relations = core::CreerRef<TServiceRelation>();
    e->Base.Recenser<mc::IServiceRelationMatiereMatiereGEP>(relations);
    const String erreur = e->Lire(u"MATIERE", octets);
    state.ResumeTiming();
    e->Net.GetConvertisseurs()->TraiterPostLecture();
    state.PauseTiming();
    if (!erreur.empty() || relations->Liens != kMatieresAvecCodes || geps->NombreArticles() != kMatieresAvecCodes)
      state.SkipWithError("not every subject linked");
    e.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMatieresAvecCodes);
}
BENCHMARK(BM_PostLectureCodesNationaux)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

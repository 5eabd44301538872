// Reading 100 000 national-import teacher rows from memory through their
// stored layout (raw records, two references converted from their idents),
// beside a hand-written copy of the same fields and references into the
// same table; and the accent-insensitive guardian search beside the exact
// lookup on the same index.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "formats/shared/EssaiGEP_test.h"
#include "model/shared/TableQdr_ResponsableGEP.h"

namespace {

using namespace formats::shared;
using namespace formats::shared::essai;
using core::Cardinal;
namespace ms = model::shared;

constexpr Cardinal kProfesseurs = 100000;
constexpr Cardinal kDisciplines = 50;

core::String Texte(const std::string& s) { return core::String(s.begin(), s.end()); }

struct TEssaiProfesseurs {
  TEssaiProfesseurs() {
    ms::TypeEtablissementBase e;
    e.Ident = 40;
    TBaseGEP::Ligne(Base.XiEtablissementBase(), e);
    for (Cardinal d = 1; d <= kDisciplines; ++d) {
      ms::TypeDisciplineGEP g;
      g.Ident = d;
      g.Nom = Texte("D" + std::to_string(d));
      TBaseGEP::Ligne(Base.XiDisciplineGEP(), g);
    }
    Net.Ouvrir(P::Tzq_ZKT, TypeVersion(16));
    Stockes.reserve(kProfesseurs);
    for (Cardinal i = 1; i <= kProfesseurs; ++i) {
      TypeNetProfesseurGEP n;
      n.Ident = i;
      n.NumeroIndividu = Texte(std::to_string(1000000 + i));
      n.IdentDiscipline = 1 + i % kDisciplines;
      n.Nom = Texte("NOM" + std::to_string(i));
      n.Prenom = u"Prénom";
      n.Abreviation = u"ABR";
      n.Sexe = i % 2;
      n.IdentEtablissement = 40;
      n.Fonction = u"Enseignant";
      Stockes.push_back(n);
    }
    // The section as the layout writes it, from the same rows.
    CopierALaMain();
    auto f = Formateur();
    Net.Table<TNetXiQdr>(u"PROFESSEURGEP")->SerialiserTout(f.get(), core::TFSComplet::Format());
    Section = Octets(*f);
  }
  // The hand-written copy: the same fields, the two references through the idents.
  void CopierALaMain() {
    ms::TXiProfesseurGEP& t = *Base.XiProfesseurGEP();
    ms::TXiDisciplineGEP& disciplines = *Base.XiDisciplineGEP();
    ms::TXiEtablissementBase& etablissements = *Base.XiEtablissementBase();
    t.Vider();
    for (const TypeNetProfesseurGEP& n : Stockes) {
      ms::TypeProfesseurGEP x;
      x.Ident = n.Ident;
      x.NumeroIndividu = n.NumeroIndividu;
      x.NumeroDiscipline = disciplines.IdentEnNumero(n.IdentDiscipline);
      x.Nom = n.Nom;
      x.Prenom = n.Prenom;
      x.Abreviation = n.Abreviation;
      x.Sexe = n.Sexe;
      x.Traite = n.Traite != 0;
      x.NumeroEtablissementBase = etablissements.IdentEnNumero(n.IdentEtablissement);
      x.TypeRessourceProf = static_cast<ms::TypeRessourceProfesseur>(n.TypeRessourceProf);
      x.Fonction = n.Fonction;
      t.CreerArticle(x);
    }
    t.SetCompteurIdent(kProfesseurs);
  }
  TBaseGEP Base;
  TNetBaseGEP Net{Base};
  std::vector<TypeNetProfesseurGEP> Stockes;
  std::vector<uint8_t> Section;
};

TEssaiProfesseurs& Essai() {
  static TEssaiProfesseurs* e = new TEssaiProfesseurs();
  return *e;
}

void BM_LectureProfesseursGEP(benchmark::State& AEtat) {
  TEssaiProfesseurs& e = Essai();
  auto* table = e.Net.Table<TNetXiQdr>(u"PROFESSEURGEP");
  for (auto _ : AEtat) {
    e.Base.XiProfesseurGEP()->Vider();
    core::TMemoryStream flux(e.Section);
    auto f = Formateur(&flux);
    table->DeserialiserTout(f.get(), core::TFSComplet::Format());
  }
  if (e.Base.XiProfesseurGEP()->NombreArticles() != kProfesseurs) AEtat.SkipWithError("rows missing");
  AEtat.SetItemsProcessed(AEtat.iterations() * kProfesseurs);
}
BENCHMARK(BM_LectureProfesseursGEP)->Unit(benchmark::kMillisecond);

// The same fields and references copied by hand into the same table.
void BM_CopieManuelleProfesseursGEP(benchmark::State& AEtat) {
  TEssaiProfesseurs& e = Essai();
  ms::TXiProfesseurGEP& t = *e.Base.XiProfesseurGEP();
  for (auto _ : AEtat) e.CopierALaMain();
  if (t.NombreArticles() != kProfesseurs) AEtat.SkipWithError("rows missing");
  AEtat.SetItemsProcessed(AEtat.iterations() * kProfesseurs);
}
BENCHMARK(BM_CopieManuelleProfesseursGEP)->Unit(benchmark::kMillisecond);

// 20 000 guardians; each search asks for one of them.
struct TEssaiResponsables {
  TEssaiResponsables() {
    for (Cardinal i = 0; i < kResponsables; ++i) {
      ms::TypeResponsableGEP r;
      Base.XiResponsableGEP()->InitialiserArticle(r);
      r.Nom = Texte("NOM" + std::to_string(i));
      r.Prenoms = u"Élodie";
      r.Adresse1 = Texte(std::to_string(i) + " rue de l'Église");
      Base.XiResponsableGEP()->CreerArticle(r);
    }
  }
  static constexpr Cardinal kResponsables = 20000;
  TBaseGEP Base;
};

TEssaiResponsables& Responsables() {
  static TEssaiResponsables* e = new TEssaiResponsables();
  return *e;
}

void Rechercher(benchmark::State& AEtat, bool AAuxAccentsPre) {
  TEssaiResponsables& e = Responsables();
  std::vector<core::String> noms, adresses;
  for (Cardinal i = 0; i < 1000; ++i) {
    const Cardinal k = (i * 7919) % TEssaiResponsables::kResponsables;
    noms.push_back(Texte("NOM" + std::to_string(k)));
    adresses.push_back(Texte(std::to_string(k) + " rue de l'Église"));
  }
  const core::String prenom = AAuxAccentsPre ? core::String(u"elodie") : core::String(u"Élodie");
  Cardinal trouves = 0;
  for (auto _ : AEtat) {
    for (size_t i = 0; i < noms.size(); ++i)
      trouves += e.Base.XiResponsableGEP()->TrouverNumeroDeNomEtPrenom(noms[i], prenom, adresses[i], 0, AAuxAccentsPre) != 0;
  }
  if (trouves != AEtat.iterations() * noms.size()) AEtat.SkipWithError("a guardian not found");
  AEtat.SetItemsProcessed(AEtat.iterations() * noms.size());
}
void BM_ResponsableGEPExact(benchmark::State& AEtat) { Rechercher(AEtat, false); }
void BM_ResponsableGEPSansAccents(benchmark::State& AEtat) { Rechercher(AEtat, true); }
BENCHMARK(BM_ResponsableGEPExact);
BENCHMARK(BM_ResponsableGEPSansAccents);

}  // namespace

BENCHMARK_MAIN();

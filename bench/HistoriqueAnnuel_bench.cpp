// The year's history built for 1 000 students in 40 classes of 25, each
// class with 10 subject services of one teacher, two subjects per
// meta-subject, every student with two graded assignments per service in the
// first trimester: ConstruireHistorique, beside the same averages computed
// and the same rows (per student and meta-subject a father of subject 0 over
// his two subjects' children) created by hand through the same history
// service. Both start by deleting the year's rows, so each pass writes the
// same 15 000 rows.
#include "basefiles/HistoriqueAnnuel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/AnneeTrimestrielle.h"
#include "bench/CreerLigne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ServiceVlq_Historique.h"
#include "business/assessment/VlqCalcul.h"
#include "business/people/VlqMoyenne2.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/contracts/ServicesNuls.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;
namespace as = business::assessment;
namespace bp = business::people;
namespace mc = model::contracts;
using as::ConstruireNote;
using as::TypeNote;

constexpr int kClasses = 40;
constexpr int kElevesParClasse = 25;
constexpr int kMetaMatieres = 5;  // two services each
constexpr int kDevoirs = 2;

const auto Ligne = [](auto* ATable, auto ARemplir) { return bench_lignes::Creer(ATable, ARemplir); };

// The history service as the database server carries it out, on the local table.
class THistoriques : public core::TObjetInterfacable, public mc::TServiceHistoriqueNul {
 public:
  explicit THistoriques(a::TXiHistorique* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  a::TXiHistorique* Table;
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeHistorique& AHistorique, Cardinal& ANumeroCree) override {
    a::TypeHistorique h = reinterpret_cast<const a::TypeHistorique&>(AHistorique);
    h.Ident = Table->GetIdentValide();
    ANumeroCree = Table->CreerArticle(h);
    return {};
  }
  core::TRef<core::IResultat> Modifier(Cardinal ANumero, const mc::TypeHistorique& AHistorique) override {
    a::TypeHistorique h = reinterpret_cast<const a::TypeHistorique&>(AHistorique);
    h.Ident = Table->Get(ANumero).Ident;
    Table->ModifierArticle(ANumero, h);
    return {};
  }
  core::TRef<core::IResultat> ModifierIdentPere(Cardinal ANumero, Cardinal AIdentPere) override {
    auto h = Table->Get(ANumero);
    h.IdentHistoriquePere = AIdentPere;
    Table->ModifierArticle(ANumero, h);
    return {};
  }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                               objectdb::TypeOptionOperationTableau) override {
    for (const Cardinal n : ATableau) Table->DetruireArticle(n);
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceHistorique>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

struct TClasse {
  Cardinal Numero = 0, Niveau = 0, Professeur = 0;
  std::vector<Cardinal> Services;  // two by meta-subject, in meta-subject order
  std::vector<Cardinal> Eleves;
};

struct TJeu {
  std::unique_ptr<bp::TBaseXiVlq> Base = bp::TBaseXiVlq::Creer(0);
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  std::vector<Cardinal> Metas, Matieres;
  std::vector<TClasse> Classes;
  objectdb::TListeProxiesServicesInvocables Proxies;
  core::TRef<THistoriques> Service;

  TJeu() {
    const auto annee =
        bench_lignes::InstallerAnneeTrimestrielle(*Base, Premiere, Derniere, platform::EncoderDate(2026, 12, 1));
    Base->XiClasse()->DetruireArticle(annee.Classe);
    const Cardinal niveau =
        Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = decltype(n.Libelle)(u"3e"); });
    for (int m = 0; m < kMetaMatieres; ++m) {
      const String nom = u"META" + platform::U16(std::to_string(m));
      Metas.push_back(Ligne(Base->XiMetaMatiere(),
                            [&](model::shared::TypeMetaMatiere& x) { x.Libelle = decltype(x.Libelle)(nom); }));
      for (int s = 0; s < 2; ++s) {
        const String libelle = u"MAT" + platform::U16(std::to_string(2 * m + s));
        Matieres.push_back(Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& x) {
          x.Libelle = libelle;
          x.Code = libelle;
          x.NumeroMetaMatiere = Metas.back();
        }));
      }
    }
    std::mt19937 alea(11);
    for (int c = 0; c < kClasses; ++c) {
      TClasse k;
      const String nom = u"C" + platform::U16(std::to_string(100 + c));
      k.Niveau = niveau;
      k.Numero = Ligne(Base->XiClasse(), [&](a::TypeClasse& x) {
        x.Nom = decltype(x.Nom)(nom);
        x.NumeroNiveau = niveau;
        x.GenreNotation = as::TypeGenreNotation::Trimestrielle;
      });
      k.Professeur =
          Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"P" + nom); });
      Ligne(Base->XiRelationPeriodeNotationClasse(), [&](a::TypeRelationPeriodeNotationClasse& r) {
        r.NumeroClasse = k.Numero;
        r.NumeroPeriodeNotation = annee.T1;
        r.Coefficient = ConstruireNote(1, 0);
      });
      for (int e = 0; e < kElevesParClasse; ++e) {
        const String n = u"E" + platform::U16(std::to_string(1000 + c * kElevesParClasse + e));
        const Cardinal eleve = Ligne(Base->XiEleve(), [&](a::TypeEleve& x) {
          x.Nom = n;
          x.Prenom = u"Prenom";
        });
        k.Eleves.push_back(eleve);
        Ligne(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
          r.NumeroClasse = k.Numero;
          r.NumeroEleve = eleve;
          r.DateDebut = Premiere;
          r.DateFin = Derniere;
        });
      }
      for (const Cardinal matiere : Matieres) {
        const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& x) {
          x.GenreService = a::TypeGenreService::GS_Matiere;
          x.NumeroMatiere = matiere;
          x.NumeroClasse = k.Numero;
          x.NumeroProfesseur = k.Professeur;
          x.IdentServicePere = x.Ident;
        });
        k.Services.push_back(service);
        Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
          r.NumeroService = service;
          r.NumeroPeriodeNotation = annee.T1;
          r.PeriodeActive = true;
        });
        for (int d = 0; d < kDevoirs; ++d) {
          const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& x) {
            x.NumeroService = service;
            x.DateDevoir = Premiere + 10 + 7 * d;
            x.Coefficient = ConstruireNote(1, 0);
            x.Bareme = ConstruireNote(20, 0);
          });
          Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
            r.NumeroDevoir = devoir;
            r.NumeroService = service;
            r.NumeroPeriodeNotationPrincipale = annee.T1;
          });
          for (const Cardinal eleve : k.Eleves)
            Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& x) {
              x.NumeroDevoir = devoir;
              x.NumeroEleve = eleve;
              x.Note = ConstruireNote(alea() % 20, alea() % 100);
            });
        }
      }
      Classes.push_back(std::move(k));
    }
    Service = core::CreerRef<THistoriques>(Base->XiHistorique());
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(mc::IServiceHistorique::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<mc::IServiceHistorique*>(Service.Get())));
    Proxies.SetProxy(mc::IServiceHistorique::IID, proxy);
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    bp::AffecterRangBaseCourante(0);
  }
  ~TJeu() {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    model::queries::TContexteBaseCourante::Retirer(*Base);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

Cardinal LignesReelles(const TJeu& AJeu) {
  Cardinal n = 0;
  for (const Cardinal i : *AJeu.Base->XiHistorique())
    n += as::EstUneNote(AJeu.Base->XiHistorique()->Lire(i)->MoyenneEleve);
  return n;
}

void BM_ConstruireHistorique(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat) basefiles::ConstruireHistorique();
  AEtat.counters["lignes"] = double(jeu.Base->XiHistorique()->NombreArticles());
  AEtat.counters["moyennes"] = double(LignesReelles(jeu));
}
BENCHMARK(BM_ConstruireHistorique)->Unit(benchmark::kMillisecond);

// The same averages and rows, by hand: per class the meta-subjects' class
// averages, per student his two services' annual averages, then the group's
// father and its two children.
void BM_ParLaMain(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  auto* historiques = jeu.Base->XiHistorique();
  auto* classes = jeu.Base->XiClasse();
  auto* eleves = jeu.Base->XiEleve();
  const Cardinal anneeHistorique = as::AnneeDeLaDate(jeu.Premiere);
  auto& genre = as::TContextePeriodeNotation::Courant().GenreNotationCourant;
  for (auto _ : AEtat) {
    (void)as::SupprimerHistoriques(historiques->NumerosHistoriqueSelonAnnee(anneeHistorique, true));
    for (const TClasse& k : jeu.Classes) {
      classes->AccederParNumero(k.Numero);
      const auto ancien = genre;
      genre = classes->ArticleCourant.GenreNotation;
      std::vector<TypeNote> moyennesClasse;
      for (int m = 0; m < kMetaMatieres; ++m) {
        const TypeNote moyenne = bp::CalculerMoyennesAnnuellesClasseDeLaMetaMatiere(jeu.Metas[m], 0).Brute;
        moyennesClasse.push_back(moyenne);
        moyennesClasse.push_back(moyenne);
      }
      for (const Cardinal eleve : k.Eleves) {
        eleves->AccederParNumero(eleve);
        for (int m = 0; m < kMetaMatieres; ++m) {
          a::TypeHistorique f[2];
          for (int s = 0; s < 2; ++s) {
            a::TypeHistorique& h = f[s];
            const Cardinal service = k.Services[2 * m + s];
            h.Annee = anneeHistorique;
            h.NumeroEleve = eleve;
            h.NumeroMatiere = jeu.Matieres[2 * m + s];
            h.NumeroMetaMatiere = jeu.Metas[m];
            h.NumeroProfesseur = k.Professeur;
            h.NumeroClasse = k.Numero;
            h.NumeroNiveau = k.Niveau;
            h.Occurrence = 1;
            h.MoyenneEleve = bp::CalculerMoyennesAnnuellesEleveDuService(service, 0, k.Numero).Nette;
            h.MoyenneClasse = moyennesClasse[2 * m + s];
          }
          a::TypeHistorique pere = f[0];
          pere.NumeroMatiere = 0;
          pere.Occurrence = 2;
          pere.EstPere = true;
          pere.MoyenneEleve = basefiles::MoyennePondereeDeDeuxNotes(f[0].MoyenneEleve, 1, f[1].MoyenneEleve, 1);
          pere.MoyenneClasse = basefiles::MoyennePondereeDeDeuxNotes(f[0].MoyenneClasse, 1, f[1].MoyenneClasse, 1);
          if (!as::CreerHistoriqueSurModele(pere)) continue;
          const Cardinal nPere = historiques->NumArticleCourant;
          const Cardinal identPere = historiques->Lire(nPere)->Ident;
          (void)as::ModifierIdentPereHistorique(nPere, identPere);
          for (a::TypeHistorique& h : f) {
            h.IdentHistoriquePere = identPere;
            (void)as::CreerHistoriqueSurModele(h);
          }
        }
      }
      genre = ancien;
    }
  }
  AEtat.counters["lignes"] = double(historiques->NombreArticles());
  AEtat.counters["moyennes"] = double(LignesReelles(jeu));
}
BENCHMARK(BM_ParLaMain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

#include "model/queries/Requetes_Groupe.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model/queries/ListeDistincte.h"

namespace model::queries {

using parcours::Chevauche;
using parcours::DepuisDateFin;
using RC = model::assessment::TypeRelationClasseEleve;
using RG = model::assessment::TypeRelationGroupeEleve;
namespace as = model::assessment;

namespace {

// The other side of a membership: for each row of A's owner over the range,
// the student's rows of the other kind that overlap the row's clipped
// period, each owner once.
template <class RA, class RB>
TCardinalDynArray Croisement(objectdb::TIndexComparaison<RA>* AIndexA, Cardinal RA::*AChampA, Cardinal ANumero,
                             objectdb::TIndexComparaison<RB>* AIndexEleveB, Cardinal RB::*AChampB,
                             TDateTime ADateDebut, TDateTime ADateFin) {
  TListeDistincte r;
  if (!AIndexA || !AIndexEleveB) return {};
  DepuisDateFin(AIndexA, AChampA, ANumero, ADateDebut, [&](const RA& ARelation, Cardinal) {
    if (!Chevauche(ARelation, ADateDebut, ADateFin)) return true;
    const TDateTime debut = std::max(ARelation.DateDebut, ADateDebut), fin = std::min(ARelation.DateFin, ADateFin);
    DepuisDateFin(AIndexEleveB, &RB::NumeroEleve, ARelation.NumeroEleve, debut, [&](const RB& AAutre, Cardinal) {
      if (Chevauche(AAutre, debut, fin)) r.Ajouter(AAutre.*AChampB);
      return true;
    });
    return true;
  });
  return r.Extraire();
}

}  // namespace

// Per group and class, one entry per pair of a group row and a class row of
// the same student that overlap, holding the days both cover: the class
// belongs to the group over a range when one entry meets the range, which
// is the crossing's own test. Built on first use from the group rows, then
// changed row by row as either table changes; emptying or a rollback drops
// it until the next use.
class TRequetesGroupe::TClassesParGroupe {
 public:
  struct TPaire {
    Cardinal LigneGroupe, LigneClasse;
    TDateTime Debut, Fin;
  };
  using TParClasse = std::unordered_map<Cardinal, std::vector<TPaire>>;

  TClassesParGroupe(as::TXiRelationClasseEleve* AClasses, as::TXiRelationGroupeEleve* AGroupes)
      : FClasses(AClasses), FGroupes(AGroupes), FVeilleGroupes(*this, AGroupes, true), FVeilleClasses(*this, AClasses, false) {}

  // The group's entries by class; null when it has none.
  const TParClasse* DuGroupe(Cardinal AGroupe) {
    if (!FPret) Construire();
    const auto it = FParGroupe.find(AGroupe);
    return it == FParGroupe.end() ? nullptr : &it->second;
  }

 private:
  // A row's owner and student as they were before its change, kept from the
  // "before" call so that a change another hook refuses changes nothing here.
  struct TAvant {
    Cardinal Numero = 0, Proprietaire = 0, Eleve = 0;
  };

  class TVeille final : public objectdb::THookXi {
   public:
    TVeille(TClassesParGroupe& ACache, objectdb::TXi* ATable, bool AGroupes) : FCache(ACache), FGroupes(AGroupes) {
      ATable->AjouterHook(this);
    }
    TVeille(const TVeille&) = delete;
    TVeille& operator=(const TVeille&) = delete;

    void ApresCreation(Cardinal ANumero) override { FCache.Ajouter(FGroupes, ANumero); }
    bool AvantModification(Cardinal ANumero, const void* AAncien, const void*) override {
      Garder(ANumero, AAncien);
      return true;
    }
    void ApresModification(Cardinal ANumero) override {
      Retirer(ANumero);
      FCache.Ajouter(FGroupes, ANumero);
    }
    bool AvantSuppression(Cardinal ANumero, const void* ARecord) override {
      Garder(ANumero, ARecord);
      return true;
    }
    void ApresSuppression(Cardinal ANumero) override { Retirer(ANumero); }
    void HookVider() override { FCache.Perimer(); }
    void HookRollback(objectdb::TBackupHook*) override { FCache.Perimer(); }

   private:
    void Garder(Cardinal ANumero, const void* ARecord) {
      if (FGroupes) {
        const auto& r = *static_cast<const RG*>(ARecord);
        FAvant = {ANumero, r.NumeroGroupe, r.NumeroEleve};
      } else {
        const auto& r = *static_cast<const RC*>(ARecord);
        FAvant = {ANumero, r.NumeroClasse, r.NumeroEleve};
      }
    }
    void Retirer(Cardinal ANumero) {
      // Without a matching "before" the cache cannot tell what went.
      if (FAvant.Numero != ANumero) FCache.Perimer();
      else FCache.Retirer(FGroupes, FAvant);
      FAvant = {};
    }

    TClassesParGroupe& FCache;
    const bool FGroupes;  // watches the group rows, else the class rows
    TAvant FAvant;
  };

  static constexpr TDateTime kToujours = std::numeric_limits<TDateTime>::lowest();

  void Construire() {
    FParGroupe.clear();
    FPret = true;
    for (const Cardinal n : *FGroupes) Ajouter(true, n);
  }
  void Perimer() {
    FPret = false;
    FParGroupe.clear();
  }

  // The pairs a new or changed row makes with the student's rows of the
  // other table.
  void Ajouter(bool ADuGroupe, Cardinal ANumero) {
    if (!FPret) return;
    if (ADuGroupe) {
      const RG& g = *FGroupes->Lire(ANumero);
      DepuisDateFin(FClasses->IndexParEleveDateFinEtClasse(), &RC::NumeroEleve, g.NumeroEleve, g.DateDebut,
                    [&](const RC& c, Cardinal m) {
                      Apparier(g, ANumero, c, m);
                      return true;
                    });
    } else {
      const RC& c = *FClasses->Lire(ANumero);
      DepuisDateFin(FGroupes->IndexParEleveDateFinEtGroupe(), &RG::NumeroEleve, c.NumeroEleve, c.DateDebut,
                    [&](const RG& g, Cardinal n) {
                      Apparier(g, n, c, ANumero);
                      return true;
                    });
    }
  }
  void Apparier(const RG& AGroupe, Cardinal ALigneGroupe, const RC& AClasse, Cardinal ALigneClasse) {
    if (AGroupe.DateDebut > AClasse.DateFin || AClasse.DateDebut > AGroupe.DateFin) return;
    FParGroupe[AGroupe.NumeroGroupe][AClasse.NumeroClasse].push_back(
        {ALigneGroupe, ALigneClasse, std::max(AGroupe.DateDebut, AClasse.DateDebut),
         std::min(AGroupe.DateFin, AClasse.DateFin)});
  }

  // The pairs of a row gone or about to change: its student's rows of the
  // other table name the entries it may be in.
  void Retirer(bool ADuGroupe, const TAvant& AAvant) {
    if (!FPret) return;
    if (ADuGroupe) {
      const auto groupe = FParGroupe.find(AAvant.Proprietaire);
      if (groupe == FParGroupe.end()) return;
      DepuisDateFin(FClasses->IndexParEleveDateFinEtClasse(), &RC::NumeroEleve, AAvant.Eleve, kToujours,
                    [&](const RC& c, Cardinal) {
                      Enlever(groupe->second, c.NumeroClasse, &TPaire::LigneGroupe, AAvant.Numero);
                      return true;
                    });
      if (groupe->second.empty()) FParGroupe.erase(groupe);
    } else {
      DepuisDateFin(FGroupes->IndexParEleveDateFinEtGroupe(), &RG::NumeroEleve, AAvant.Eleve, kToujours,
                    [&](const RG& g, Cardinal) {
                      const auto groupe = FParGroupe.find(g.NumeroGroupe);
                      if (groupe == FParGroupe.end()) return true;
                      Enlever(groupe->second, AAvant.Proprietaire, &TPaire::LigneClasse, AAvant.Numero);
                      if (groupe->second.empty()) FParGroupe.erase(groupe);
                      return true;
                    });
    }
  }
  static void Enlever(TParClasse& AParClasse, Cardinal AClasse, Cardinal TPaire::*ALigne, Cardinal ANumero) {
    const auto classe = AParClasse.find(AClasse);
    if (classe == AParClasse.end()) return;
    std::erase_if(classe->second, [&](const TPaire& p) { return p.*ALigne == ANumero; });
    if (classe->second.empty()) AParClasse.erase(classe);
  }

  as::TXiRelationClasseEleve* FClasses;  // not owned
  as::TXiRelationGroupeEleve* FGroupes;  // not owned
  std::unordered_map<Cardinal, TParClasse> FParGroupe;
  bool FPret = false;
  TVeille FVeilleGroupes, FVeilleClasses;
};

TRequetesGroupe::TRequetesGroupe(model::params::TParametresAnnee* AParametresAnnee, as::TXiClasse* ATableClasse,
                                 as::TXiGroupe* ATableGroupe, as::TXiRelationClasseEleve* ATableRelationClasseEleve,
                                 as::TXiRelationGroupeEleve* ATableRelationGroupeEleve, as::TXiService* AXiService,
                                 TRequetesServiceNotation* ARequetesServices, as::TXiCours* AXiCours,
                                 as::TXiRelationCoursRessource* AXiRelationCoursRessource)
    : FParametresAnnee(AParametresAnnee),
      FTableClasse(ATableClasse),
      FTableGroupe(ATableGroupe),
      FTableRelationClasseEleve(ATableRelationClasseEleve),
      FTableRelationGroupeEleve(ATableRelationGroupeEleve),
      FXiService(AXiService),
      FRequetesServices(ARequetesServices),
      FXiCours(AXiCours),
      FXiRelationCoursRessource(AXiRelationCoursRessource) {
  if (FTableRelationClasseEleve && FTableRelationGroupeEleve)
    FClasses = std::make_unique<TClassesParGroupe>(FTableRelationClasseEleve, FTableRelationGroupeEleve);
}

TRequetesGroupe::~TRequetesGroupe() = default;

TCardinalDynArray TRequetesGroupe::NumerosClassesDuGroupeNumero(Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                                TDateTime ADateFin) {
  if (!FTableRelationGroupeEleve || !FTableRelationClasseEleve) return {};
  return Croisement(FTableRelationGroupeEleve->IndexParGroupeDateFinEtEleve(), &RG::NumeroGroupe, ANumeroGroupe,
                    FTableRelationClasseEleve->IndexParEleveDateFinEtClasse(), &RC::NumeroClasse, ADateDebut, ADateFin);
}

TCardinalDynArray TRequetesGroupe::NumerosClassesDuGroupeNumero(Cardinal ANumeroGroupe) {
  return NumerosClassesDuGroupeNumero(ANumeroGroupe, PremiereDate(), DerniereDate());
}

TCardinalDynArray TRequetesGroupe::NumerosGroupesDeClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                                TDateTime ADateFin) {
  if (!FTableRelationGroupeEleve || !FTableRelationClasseEleve) return {};
  return Croisement(FTableRelationClasseEleve->IndexParClasseDateFinEtEleve(), &RC::NumeroClasse, ANumeroClasse,
                    FTableRelationGroupeEleve->IndexParEleveDateFinEtGroupe(), &RG::NumeroGroupe, ADateDebut, ADateFin);
}

TCardinalDynArray TRequetesGroupe::NumerosGroupesDeClasseNumero(Cardinal ANumeroClasse) {
  return NumerosGroupesDeClasseNumero(ANumeroClasse, PremiereDate(), DerniereDate());
}

bool TRequetesGroupe::EstUnGroupeDeLaClasse(Cardinal ANumeroGroupe, Cardinal ANumeroClasse) {
  if (ANumeroGroupe == 0 || ANumeroClasse == 0) return false;
  const TCardinalDynArray classes = NumerosClassesDuGroupeNumero(ANumeroGroupe);
  return std::find(classes.begin(), classes.end(), ANumeroClasse) != classes.end();
}

TypeEnsembleGenreNotation TRequetesGroupe::EnsembleGenreNotationDuGroupe(Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                                         TDateTime ADateFin) {
  return Genres(ANumeroGroupe, ADateDebut, ADateFin, false);
}

TypeEnsembleGenreNotation TRequetesGroupe::Genres(Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin,
                                                  bool AJusquAuDeuxieme) {
  TypeEnsembleGenreNotation r;
  if (!FTableClasse || !FClasses || ANumeroGroupe == 0) return r;
  const auto* parClasse = FClasses->DuGroupe(ANumeroGroupe);
  if (!parClasse) return r;
  for (const auto& [classe, paires] : *parClasse) {
    if (!FTableClasse->Existe(classe) ||
        std::none_of(paires.begin(), paires.end(),
                     [&](const auto& p) { return p.Debut <= ADateFin && p.Fin >= ADateDebut; }))
      continue;
    r.Inclure(FTableClasse->GetGenreNotation(classe));
    if (AJusquAuDeuxieme && (r.Nombre() > 1 || r.Contient(TypeGenreNotation::Multiple))) break;
  }
  return r;
}

TypeGenreNotation TRequetesGroupe::GenreNotationCalculee(Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                         TDateTime ADateFin) {
  const TypeEnsembleGenreNotation genres = Genres(ANumeroGroupe, ADateDebut, ADateFin, true);
  if (genres.EstVide()) return TypeGenreNotation::Aucun;
  if (genres.Contient(TypeGenreNotation::Multiple) || genres.Nombre() > 1) return TypeGenreNotation::Multiple;
  for (int g = 0; g <= 4; ++g)
    if (genres.Contient(static_cast<TypeGenreNotation>(g))) return static_cast<TypeGenreNotation>(g);
  return TypeGenreNotation::Aucun;
}

TypeGenreNotation TRequetesGroupe::GenreNotationCalculee(Cardinal ANumeroGroupe) {
  return GenreNotationCalculee(ANumeroGroupe, PremiereDate(), DerniereDate());
}

TCardinalDynArray TRequetesGroupe::EquipePedagogiqueDuGroupe(Cardinal ANumeroGroupe) {
  TListeDistincte r;
  if (ANumeroGroupe == 0) return {};
  if (FXiService && FRequetesServices)
    for (Cardinal s : FXiService->NumerosArticlesDeGroupeNumero(ANumeroGroupe, false))
      r.AjouterValeurs(FRequetesServices->NumerosProfesseurDeService(s, true));
  if (FXiCours && FXiRelationCoursRessource)
    for (Cardinal c : FXiCours->NumerosArticlesDeGroupeNumero(ANumeroGroupe))
      r.AjouterValeurs(FXiRelationCoursRessource->NumerosProfesseursDeCoursNumero(c));
  return r.Extraire();
}

}  // namespace model::queries

#include "services/shared/ImplServiceQdr_Salle.h"

#include <unordered_set>

#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_Site.h"
#include "model/shared/Type_Salle.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeGenreSalle;
using model::shared::TypeGenresSalle;
using model::shared::TypeSalle;

namespace {

model::shared::TXiSalle& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiSalle(); }
model::shared::TXiRelationSalles& Relations(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiRelationSalles(); }

// Simple members, member groups and the simple members of member groups.
const TypeGenresSalle kArbre{TypeGenreSalle::GS_SalleSimple, TypeGenreSalle::GS_Groupe,
                             TypeGenreSalle::GS_EstDansUnGroupe};
// The group's own members, simple rooms and groups.
const TypeGenresSalle kMembres{TypeGenreSalle::GS_SalleSimple, TypeGenreSalle::GS_Groupe};

}  // namespace

void TServiceSalle::CreerSurModele(const mc::TypeSalle& ASalle, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeSalle>(ASalle));
}

void TServiceSalle::Creer(const core::String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeSalle& s) { s.Nom = ANom; });
}

void TServiceSalle::ModifierNom(Cardinal ANumeroSalle, const core::String& ANom) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroSalle, [&](TypeSalle& s) { s.Nom = ANom; });
}

void TServiceSalle::ModifierNombreDOccurences(Cardinal, Cardinal) {}

TServiceSalle::TRes TServiceSalle::ModifierNombreDOccurencesTableau(const TNumeros& ATableauSalles,
                                                                    Cardinal ANombreDOccurences, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauSalles, AOption,
                         [&](Cardinal n) { ModifierNombreDOccurences(n, ANombreDOccurences); });
}

bool TServiceSalle::CapaciteCompatible(Cardinal ANumeroSalle, Cardinal ACapacite) {
  if (ACapacite == 0) return true;
  auto& salles = Table(FBaseXiQDR);
  auto& relations = Relations(FBaseXiQDR);
  const auto capacite = [&](Cardinal n) {
    const TypeSalle* s = salles.Lire(n);
    return s ? s->Capacite : 0;
  };
  // Upwards; the table allows cycles, so the walk stops at a room met twice.
  std::unordered_set<Cardinal> vus{ANumeroSalle};
  for (Cardinal g = relations.NumeroGroupeDeSalles(ANumeroSalle); g != 0 && vus.insert(g).second;
       g = relations.NumeroGroupeDeSalles(g))
    if (const Cardinal c = capacite(g); c != 0 && c > ACapacite) return false;
  for (const Cardinal s : relations.ListeSallesDeGroupeDeSallesNumero(ANumeroSalle, kArbre))
    if (const Cardinal c = capacite(s); c != 0 && c < ACapacite) return false;
  return true;
}

void TServiceSalle::ModifierCapacite(Cardinal ANumeroSalle, Cardinal ACapacite) {
  auto& table = Table(FBaseXiQDR);
  VerifierModifiable(table, ANumeroSalle);
  TypeSalle s = table.Get(ANumeroSalle);
  if (!CapaciteCompatible(ANumeroSalle, ACapacite)) LeverResultat<TResultatBaseModificationElementImpossible>();
  s.Capacite = ACapacite;
  table.ModifierCS(ANumeroSalle, s);
}

TServiceSalle::TRes TServiceSalle::ModifierCapaciteTableau(const TNumeros& ATableauSalles, Cardinal ACapacite,
                                                           TOption AOption) {
  return ModifierTableauEchecs(Table(FBaseXiQDR), ATableauSalles, AOption,
                               [&](Cardinal n) { ModifierCapacite(n, ACapacite); });
}

void TServiceSalle::ModifierSite(Cardinal ANumeroSalle, Cardinal ANumeroSite) {
  auto& table = Table(FBaseXiQDR);
  BaseQdr(FBaseXiQDR).XiSite()->VerifierReference(ANumeroSite, true);
  VerifierModifiable(table, ANumeroSalle);
  TypeSalle s = table.Get(ANumeroSalle);
  EnTransaction(*this, [&] {
    s.NumeroSite = ANumeroSite;
    table.ModifierCS(ANumeroSalle, s);
    if (s.NombreDOccurences > 1)
      if (const TNumeros membres = Relations(FBaseXiQDR).ListeSallesDeGroupeDeSallesNumero(ANumeroSalle, kArbre);
          !membres.empty())
        LeverSiErreur(ModifierSiteTableau(membres, ANumeroSite, kAnnulerSiErreur));
  });
}

TServiceSalle::TRes TServiceSalle::ModifierSiteTableau(const TNumeros& ATableauSalles, Cardinal ANumeroSite,
                                                       TOption AOption) {
  return ModifierTableauEchecs(Table(FBaseXiQDR), ATableauSalles, AOption,
                               [&](Cardinal n) { ModifierSite(n, ANumeroSite); });
}

void TServiceSalle::ModifierSalleGEP(Cardinal ANumeroSalle, Cardinal ANumeroSalleGEP) {
  BaseQdr(FBaseXiQDR).XiSalleGEP()->VerifierReference(ANumeroSalleGEP, true);
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroSalle, [&](TypeSalle& s) { s.NumeroSalleGEP = ANumeroSalleGEP; });
}

void TServiceSalle::ModifierInfos(Cardinal ANumeroSalle, const core::String& AInfos) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroSalle, [&](TypeSalle& s) { s.Infos = AInfos; });
}

TServiceSalle::TRes TServiceSalle::ModifierInfosTableau(const TNumeros& ATableauSalles, const core::String& AInfos,
                                                        TOption AOption) {
  return ModifierTableauEchecs(Table(FBaseXiQDR), ATableauSalles, AOption,
                               [&](Cardinal n) { ModifierInfos(n, AInfos); });
}

void TServiceSalle::ModifierEmailResponsable(Cardinal ANumeroSalle, const core::String& AEmailResponsable) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroSalle,
                            [&](TypeSalle& s) { s.EmailResponsable = AEmailResponsable; });
}

void TServiceSalle::Supprimer(Cardinal ANumeroSalle) {
  auto& table = Table(FBaseXiQDR);
  auto& relations = Relations(FBaseXiQDR);
  table.VerifierReference(ANumeroSalle, false);
  VerifierSupprimable(table, ANumeroSalle);
  EnTransaction(*this, [&] {
    const TypeGenresSalle genres = relations.GenresSalle(ANumeroSalle);
    const bool dansUnGroupe = genres.Contient(TypeGenreSalle::GS_EstDansUnGroupe);
    const auto& l = *FListeProxies;
    if (genres.Contient(TypeGenreSalle::GS_Groupe)) {
      const TNumeros membres = relations.NumerosArticlesDeGroupeDeSallesNumero(ANumeroSalle, kMembres);
      if (dansUnGroupe) {
        const Cardinal dessus = relations.NumeroGroupeDeSalles(ANumeroSalle);
        const Cardinal priorite = relations.PrioriteMaxDeGroupeDeSallesNumero(dessus);
        Cascade<mc::IServiceRelationSalles>(l, membres, [&](mc::IServiceRelationSalles& s, const TNumeros& t) {
          LeverSiErreur(s.RaccrochementGroupeTableau(t, dessus, priorite, kAnnulerSiErreur));
        });
      } else {
        Cascade<mc::IServiceRelationSalles>(l, membres, [](mc::IServiceRelationSalles& s, const TNumeros& t) {
          LeverSiErreur(s.SupprimerTableau(t, kAnnulerSiErreur));
        });
      }
    }
    if (dansUnGroupe)
      Cascade<mc::IServiceRelationSalles>(l, relations.NumerosArticlesDeSalleNumero(ANumeroSalle),
                                          [](mc::IServiceRelationSalles& s, const TNumeros& t) {
                                            LeverSiErreur(s.SupprimerTableau(t, kAnnulerSiErreur));
                                          });
    table.DetruireCS(ANumeroSalle);
  });
}

TServiceSalle::TRes TServiceSalle::SupprimerTableau(const TNumeros& ATableauSalles, TOption AOption) {
  return SupprimerTableauEchecs(Table(FBaseXiQDR), ATableauSalles, AOption, [&](Cardinal n) { Supprimer(n); });
}

TServiceSalle::TRes TServiceSalle::SupprimerToutes(TOption AOption) {
  return shared::SupprimerToutes(Table(FBaseXiQDR), AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared

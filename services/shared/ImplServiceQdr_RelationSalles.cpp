#include "services/shared/ImplServiceQdr_RelationSalles.h"

#include "model/shared/TableQdr_RelationSalles.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeRelationSalles;

namespace {

model::shared::TXiRelationSalles& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiRelationSalles(); }

}  // namespace

void TServiceRelationSalles::CreerSurModele(const mc::TypeRelationSalles& ARelationSalles, Cardinal& ANumeroCree) {
  ANumeroCree = EnTransaction(
      *this, [&] { return shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeRelationSalles>(ARelationSalles)); });
}

void TServiceRelationSalles::Creer(Cardinal ANumeroGroupe, Cardinal ANumeroSalle, Cardinal APriorite,
                                   Cardinal& ANumeroCree) {
  ANumeroCree = EnTransaction(*this, [&] {
    return CreerArticle(Table(FBaseXiQDR), [&](TypeRelationSalles& r) {
      r.NumeroGroupe = ANumeroGroupe;
      r.NumeroSalle = ANumeroSalle;
      r.PrioriteSalle = APriorite;
    });
  });
}

void TServiceRelationSalles::ModifierPrioriteSalle(Cardinal ANumeroRelationSalles, Cardinal APriorite) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroRelationSalles, [&](TypeRelationSalles& r) { r.PrioriteSalle = APriorite; });
}

TServiceRelationSalles::TRes TServiceRelationSalles::MiseAJourPrioriteTableau(const TNumeros& ATableauRelationSalles,
                                                                              TOption AOption) {
  auto& table = Table(FBaseXiQDR);
  Cardinal compteur = 1;
  return ModifierTableau(table, ATableauRelationSalles, AOption, [&](Cardinal n) {
    if (table.Get(n).PrioriteSalle != compteur) ModifierPrioriteSalle(n, compteur);
    ++compteur;
  });
}

TServiceRelationSalles::TRes TServiceRelationSalles::RaccrochementGroupeTableau(const TNumeros& ATableauRelationSalles,
                                                                                Cardinal ANumeroGroupe,
                                                                                Cardinal APrioriteMax, TOption AOption) {
  auto& table = Table(FBaseXiQDR);
  Cardinal compteur = APrioriteMax;
  return ModifierTableau(table, ATableauRelationSalles, AOption, [&](Cardinal n) {
    const Cardinal salle = table.Get(n).NumeroSalle;
    // Both steps or neither: a refused re-creation gives the membership back.
    EnTransaction(*this, [&] {
      Supprimer(n);
      Cardinal cree = 0;
      Creer(ANumeroGroupe, salle, compteur + 1, cree);
    });
    ++compteur;
  });
}

void TServiceRelationSalles::Supprimer(Cardinal ANumeroRelationSalles) {
  auto& table = Table(FBaseXiQDR);
  table.Get(ANumeroRelationSalles);
  EnTransaction(*this, [&] { table.DetruireCS(ANumeroRelationSalles); });
}

TServiceRelationSalles::TRes TServiceRelationSalles::SupprimerTableau(const TNumeros& ATableauRelationSalles,
                                                                      TOption AOption) {
  return SupprimerTableauEchecs(Table(FBaseXiQDR), ATableauRelationSalles, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared

#include "model/shared/TableQdr_RelationSalles.h"

#include <algorithm>

namespace model::shared {

namespace {

// The rooms met on one upward walk; chains are short, a vector is enough.
class TSallesVues {
 public:
  explicit TSallesVues(Cardinal ADepart) { FVues.push_back(ADepart); }
  // False when the room was met already.
  bool Marquer(Cardinal ANumero) {
    if (std::find(FVues.begin(), FVues.end(), ANumero) != FVues.end()) return false;
    FVues.push_back(ANumero);
    return true;
  }

 private:
  std::vector<Cardinal> FVues;
};

}  // namespace

Cardinal TXiRelationSalles::NumeroGroupeDeSallesRacine(Cardinal ANumeroSalle) {
  Cardinal racine = 0;
  TSallesVues vues(ANumeroSalle);
  for (Cardinal g = NumeroGroupeDeSalles(ANumeroSalle); g != 0 && vues.Marquer(g); g = NumeroGroupeDeSalles(g))
    racine = g;
  return racine;
}

bool TXiRelationSalles::LaSalleFaitPartieDuGroupe(Cardinal ANumeroSalle, Cardinal ANumeroGroupe) {
  if (ANumeroSalle == 0) return false;
  TSallesVues vues(ANumeroSalle);
  for (Cardinal s = ANumeroSalle; s != 0;) {
    if (s == ANumeroGroupe) return true;
    s = NumeroGroupeDeSalles(s);
    if (!vues.Marquer(s)) return false;
  }
  return false;
}

TypeGenresSalle TXiRelationSalles::GenresSalle(Cardinal ANumeroSalle) {
  using G = TypeGenreSalle;
  if (!FTableSalle || !FTableSalle->Existe(ANumeroSalle)) return {};
  const Cardinal groupe = NumeroGroupeDeSalles(ANumeroSalle);
  if (FTableSalle->EstUnGroupeDeSalles(ANumeroSalle))
    return groupe != 0 ? TypeGenresSalle{G::GS_Groupe, G::GS_EstDansUnGroupe} : TypeGenresSalle{G::GS_Groupe};
  if (groupe == 0) return {G::GS_SalleSimple};
  if (NumeroGroupeDeSalles(groupe) != 0)
    return {G::GS_SalleSimple, G::GS_EstDansUnGroupe, G::GS_EstDansUnGroupeDeGroupe};
  return {G::GS_SalleSimple, G::GS_EstDansUnGroupe};
}

void TXiRelationSalles::AjouterArticlesDeGroupe(Cardinal ANumeroGroupe, const TypeGenresSalle& AGenres,
                                                TCardinalDynArray& AListe) {
  using G = TypeGenreSalle;
  for (Cardinal r : NumerosArticlesDe(FIndexParGroupeEtSalle, &TypeRelationSalles::NumeroGroupe, ANumeroGroupe)) {
    const Cardinal membre = Lire(r)->NumeroSalle;
    if (FTableSalle && FTableSalle->EstUnGroupeDeSalles(membre)) {
      if (AGenres.Contient(G::GS_Groupe)) AListe.push_back(r);
      // One level down only: the sub-group's simple rooms.
      if (AGenres.Contient(G::GS_EstDansUnGroupe)) AjouterArticlesDeGroupe(membre, {G::GS_SalleSimple}, AListe);
    } else if (AGenres.Contient(G::GS_SalleSimple)) {
      AListe.push_back(r);
    }
  }
}

TCardinalDynArray TXiRelationSalles::NumerosArticlesDeGroupeDeSallesNumero(Cardinal ANumeroGroupe,
                                                                           const TypeGenresSalle& AGenres) {
  TCardinalDynArray r;
  AjouterArticlesDeGroupe(ANumeroGroupe, AGenres, r);
  return r;
}

Cardinal TXiRelationSalles::NombreSallesDeGroupeDeSallesNumero(Cardinal ANumeroGroupe,
                                                               const TypeGenresSalle& AGenres) {
  Cardinal total = 0;
  for (Cardinal s : ListeSallesDeGroupeDeSallesNumero(ANumeroGroupe, AGenres))
    total += FTableSalle->Get(s).NombreDOccurences;
  return total;
}

Cardinal TXiRelationSalles::PrioriteMaxDeGroupeDeSallesNumero(Cardinal ANumeroGroupeDeSalles) {
  using G = TypeGenreSalle;
  Cardinal r = 0;
  for (Cardinal n : NumerosArticlesDeGroupeDeSallesNumero(ANumeroGroupeDeSalles, {G::GS_SalleSimple, G::GS_Groupe}))
    r = std::max(r, Get(n).PrioriteSalle);
  return r;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeRelationSalles);

#pragma once
// Members of the room groups, each with a priority within its group. A
// member is a simple room or another group. The table does not refuse
// memberships that form a cycle; the upward walks stop at the first room
// met twice, the root then being the last group reached before the repeat.
#include <utility>
#include <vector>

#include "model/shared/TableQdr_Salle.h"
#include "model/shared/Type_Salle.h"

namespace model::shared {

struct TypeRelationSalles {
  Cardinal Ident = 0;
  Cardinal NumeroGroupe = 0;  // a room row
  Cardinal NumeroSalle = 0;   // the member
  Cardinal PrioriteSalle = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationSalles, Ident, NumeroGroupe, NumeroSalle, PrioriteSalle)

class TXiRelationSalles_Base : public TXiConvention<TypeRelationSalles> {
 public:
  explicit TXiRelationSalles_Base(TXiSalle* ATableSalle) : FTableSalle(ATableSalle) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroGroupe", FTableSalle, false}, {u"NumeroSalle", FTableSalle, false}});
  }

  Cardinal NumeroArticleDeGroupeEtSalle(Cardinal ANumeroGroupe, Cardinal ANumeroSalle) {
    return NumeroArticleDe(FIndexParGroupeEtSalle, &TypeRelationSalles::NumeroGroupe, ANumeroGroupe,
                           &TypeRelationSalles::NumeroSalle, ANumeroSalle);
  }
  // By ascending priority.
  TCardinalDynArray NumerosArticlesDeGroupeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParGroupeEtPriorite, &TypeRelationSalles::NumeroGroupe, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeGroupeNumeroParPriorite(Cardinal ANumero) {
    return NumerosArticlesDeGroupeNumero(ANumero);
  }
  // By ascending group.
  TCardinalDynArray NumerosArticlesDeSalleNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParSalleEtGroupe, &TypeRelationSalles::NumeroSalle, ANumero);
  }
  // The members of a group, ascending.
  TCardinalDynArray NumerosSallesDeGroupeNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationSalles::NumeroSalle,
                     NumerosArticlesDe(FIndexParGroupeEtSalle, &TypeRelationSalles::NumeroGroupe, ANumero));
  }
  // The groups holding a member, ascending.
  TCardinalDynArray NumerosGroupesDeSalleNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationSalles::NumeroGroupe, NumerosArticlesDeSalleNumero(ANumero));
  }

  TIndex IndexParGroupeEtSalle() const { return FIndexParGroupeEtSalle; }
  TIndex IndexParSalleEtGroupe() const { return FIndexParSalleEtGroupe; }
  TIndex IndexParGroupeEtPriorite() const { return FIndexParGroupeEtPriorite; }

 protected:
  TXiSalle* FTableSalle;  // not owned
  TIndex FIndexParGroupeEtSalle = CreerIndexSuivant(Unique, {u"NumeroGroupe", u"NumeroSalle"});       // 2
  TIndex FIndexParSalleEtGroupe = CreerIndexSuivant(NonUnique, {u"NumeroSalle", u"NumeroGroupe"});    // 3
  TIndex FIndexParGroupeEtPriorite = CreerIndexSuivant(NonUnique, {u"NumeroGroupe", u"PrioriteSalle"});  // 4
};

class TXiRelationSalles : public TXiRelationSalles_Base {
 public:
  explicit TXiRelationSalles(TXiSalle* ATableSalle);

  // The group of smallest number holding the room; 0 when none.
  Cardinal NumeroGroupeDeSalles(Cardinal ANumeroSalle) {
    const std::vector<Cardinal>& g = Structure().PremierGroupe;
    return ANumeroSalle < g.size() ? g[ANumeroSalle] : 0;
  }
  // The top group reached upwards; 0 when the room is in no group.
  Cardinal NumeroGroupeDeSallesRacine(Cardinal ANumeroSalle);
  // The top group, or the room itself when it is in no group.
  Cardinal NumeroSalleRacineDeSalleNumero(Cardinal ANumeroSalle) {
    const Cardinal racine = NumeroGroupeDeSallesRacine(ANumeroSalle);
    return racine != 0 ? racine : ANumeroSalle;
  }
  // The group is the room itself or on its upward chain.
  bool LaSalleFaitPartieDuGroupe(Cardinal ANumeroSalle, Cardinal ANumeroGroupe);
  // Empty for a number naming no room.
  TypeGenresSalle GenresSalle(Cardinal ANumeroSalle);

  // The membership rows of a group by ascending member: a group member's row
  // with GS_Groupe, followed with GS_EstDansUnGroupe by the rows of its own
  // simple rooms; a simple room's row with GS_SalleSimple.
  TCardinalDynArray NumerosArticlesDeGroupeDeSallesNumero(Cardinal ANumeroGroupe, const TypeGenresSalle& AGenres);
  // The members of those rows, in the same order.
  TCardinalDynArray ListeSallesDeGroupeDeSallesNumero(Cardinal ANumeroGroupe, const TypeGenresSalle& AGenres) {
    return ValeursDe(&TypeRelationSalles::NumeroSalle, NumerosArticlesDeGroupeDeSallesNumero(ANumeroGroupe, AGenres));
  }
  // The occurrences of those members; raises EExceptionArticleInexistant
  // for a member naming no room.
  Cardinal NombreSallesDeGroupeDeSallesNumero(Cardinal ANumeroGroupe, const TypeGenresSalle& AGenres);
  // The largest priority among the group's simple rooms and groups; 0 when none.
  Cardinal PrioriteMaxDeGroupeDeSallesNumero(Cardinal ANumeroGroupeDeSalles);

 private:
  // Parents and children as the rows give them, read in one pass when first
  // asked and dropped by any change or rollback of the rows: every room of
  // a page asks for its groups, and an index search per question costs
  // several times the answer.
  struct TStructure {
    std::vector<Cardinal> PremierGroupe;  // by member number
    std::vector<Cardinal> Debuts;         // by group number, into Membres
    // (member, row) of each group by ascending member, as the unique index
    // on (group, member) orders them.
    std::vector<std::pair<Cardinal, Cardinal>> Membres;
  };
  class THookStructure;
  const TStructure& Structure() {
    if (!FStructureAJour) ConstruireStructure();
    return FStructure;
  }
  void ConstruireStructure();
  void AjouterArticlesDeGroupe(Cardinal ANumeroGroupe, const TypeGenresSalle& AGenres, TCardinalDynArray& AListe);

  TStructure FStructure;
  bool FStructureAJour = false;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeRelationSalles);

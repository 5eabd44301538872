#include "model/shared/TableQdr_RelationSalles.h"

#include <algorithm>
#include <memory>

#include "objectdb/HookPerime.h"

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

// Marks the structure out of date on every change of the table.
class TXiRelationSalles::THookStructure : public objectdb::THookPerime {
 public:
  explicit THookStructure(bool& AAJour) : FAJour(AAJour) {}

 private:
  void Perimer() override { FAJour = false; }
  bool& FAJour;
};

TXiRelationSalles::TXiRelationSalles(TXiSalle* ATableSalle) : TXiRelationSalles_Base(ATableSalle) {
  AjouterHookPossede(std::make_unique<THookStructure>(FStructureAJour));
}

void TXiRelationSalles::ConstruireStructure() {
  constexpr Cardinal kAucun = ~Cardinal(0);
  struct TLien {
    Cardinal Groupe, Membre, Ligne;
  };
  std::vector<TLien> liens;
  liens.reserve(NombreArticles());
  Cardinal plusGrandGroupe = 0, plusGrandMembre = 0;
  for (const Cardinal n : *this) {
    const TypeRelationSalles& r = *Lire(n);
    liens.push_back({r.NumeroGroupe, r.NumeroSalle, n});
    plusGrandGroupe = std::max(plusGrandGroupe, r.NumeroGroupe);
    plusGrandMembre = std::max(plusGrandMembre, r.NumeroSalle);
  }
  std::sort(liens.begin(), liens.end(), [](const TLien& a, const TLien& b) {
    return a.Groupe != b.Groupe ? a.Groupe < b.Groupe : a.Membre != b.Membre ? a.Membre < b.Membre : a.Ligne < b.Ligne;
  });
  TStructure& s = FStructure;
  s.PremierGroupe.assign(liens.empty() ? 0 : plusGrandMembre + 1, kAucun);
  s.Debuts.assign(liens.empty() ? 0 : plusGrandGroupe + 2, 0);
  s.Membres.clear();
  s.Membres.reserve(liens.size());
  for (const TLien& l : liens) {
    s.PremierGroupe[l.Membre] = std::min(s.PremierGroupe[l.Membre], l.Groupe);
    ++s.Debuts[l.Groupe + 1];
    s.Membres.emplace_back(l.Membre, l.Ligne);
  }
  for (Cardinal& g : s.PremierGroupe)
    if (g == kAucun) g = 0;
  for (size_t g = 1; g < s.Debuts.size(); ++g) s.Debuts[g] += s.Debuts[g - 1];
  FStructureAJour = true;
}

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
  const TStructure& s = Structure();
  if (s.Debuts.empty() || ANumeroGroupe >= s.Debuts.size() - 1) return;
  // By index: the recursion below reads the same structure.
  for (Cardinal k = s.Debuts[ANumeroGroupe], fin = s.Debuts[ANumeroGroupe + 1]; k < fin; ++k) {
    const auto [membre, r] = s.Membres[k];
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

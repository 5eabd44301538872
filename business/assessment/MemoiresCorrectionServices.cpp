#include "business/assessment/MemoiresCorrectionServices.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "business/assessment/VlqRequetesCourantes.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "objectdb/HookPerime.h"

namespace business::assessment {

namespace {

using model::assessment::TypeRelationClasseEleve;
using model::assessment::TypeRelationGroupeEleve;
using model::assessment::TypeRelationProfMetaMatiere;
using model::assessment::TypeService;

void Trier(std::vector<Cardinal>& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

using objectdb::HookPeutSuivre;

// The first row of each key: open addressing with linear probing in one
// array (no allocation per key), a deletion shifting back the entries that
// follow it so that no probe stops early.
template <class TCle, class THash>
class TTetes {
 public:
  void Vider() {
    FCases.clear();
    FNombre = 0;
    FBits = 0;
  }
  void Reserver(size_t ANombre) {
    size_t bits = 4;
    while ((size_t{1} << bits) < 2 * ANombre) ++bits;
    if (bits > FBits) Redimensionner(bits);
  }
  // The slot of the key, or npos.
  size_t Trouver(const TCle& ACle) const {
    if (FCases.empty()) return npos;
    for (size_t i = Debut(ACle);; i = (i + 1) & Masque()) {
      if (!FCases[i].Occupee) return npos;
      if (FCases[i].Cle == ACle) return i;
    }
  }
  // The slot of the key, made with AValeur when missing; true when made.
  std::pair<size_t, bool> Inserer(const TCle& ACle, Cardinal AValeur) {
    if (2 * (FNombre + 1) > FCases.size()) Redimensionner(std::max<size_t>(4, FBits + 1));
    size_t i = Debut(ACle);
    for (; FCases[i].Occupee; i = (i + 1) & Masque())
      if (FCases[i].Cle == ACle) return {i, false};
    FCases[i] = {ACle, AValeur, true};
    ++FNombre;
    return {i, true};
  }
  Cardinal& Valeur(size_t ACase) { return FCases[ACase].Tete; }
  void Enlever(size_t ACase) {
    size_t i = ACase;
    for (size_t j = (i + 1) & Masque(); FCases[j].Occupee; j = (j + 1) & Masque()) {
      // An entry may fill the hole when its home is not between the hole
      // and itself, cyclically.
      const size_t k = Debut(FCases[j].Cle);
      const bool resteApres = i <= j ? (i < k && k <= j) : (i < k || k <= j);
      if (resteApres) continue;
      FCases[i] = FCases[j];
      i = j;
    }
    FCases[i].Occupee = false;
    --FNombre;
  }
  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  struct TCase {
    TCle Cle{};
    Cardinal Tete = 0;
    bool Occupee = false;
  };
  size_t Masque() const { return FCases.size() - 1; }
  size_t Debut(const TCle& ACle) const {
    return static_cast<size_t>((uint64_t{THash()(ACle)} * 0x9E3779B97F4A7C15ull) >> (64 - FBits));
  }
  void Redimensionner(size_t ABits) {
    std::vector<TCase> anciennes = std::move(FCases);
    FBits = ABits;
    FCases.assign(size_t{1} << FBits, TCase{});
    FNombre = 0;
    for (const TCase& c : anciennes)
      if (c.Occupee) Inserer(c.Cle, c.Tete);
  }
  std::vector<TCase> FCases;
  size_t FNombre = 0;
  size_t FBits = 0;
};

// A table's row numbers by a key read from each row, built at the first
// question and kept up to date by the table's hook; an emptying, a
// rollback, a change whose "before" it was not shown, or a row count other
// than the rows it holds makes it read the table again at the next one.
// The rows of a key are a list threaded through arrays by row number (row
// numbers are dense), so that the upkeep of a write costs one hash look-up.
template <class R, class TCle, class THash>
class TLignesParCle : public objectdb::THookXi {
 public:
  using TFonctionCle = TCle (*)(const R&);
  TLignesParCle(objectdb::TXiClientServeur<R>* ATable, TFonctionCle ACle) : FTable(ATable), FCle(ACle) {
    if (HookPeutSuivre(FTable)) FTable->AjouterHook(this);
  }
  TLignesParCle(const TLignesParCle&) = delete;
  TLignesParCle& operator=(const TLignesParCle&) = delete;

  bool DeLaTable(const objectdb::TXi* ATable) const { return ATable && ATable == FTableHook; }
  bool Existe(const TCle& ACle) {
    AJour();
    return FTete.Trouver(ACle) != FTete.npos;
  }
  // Calls back each row of the key, in no set order.
  template <class Visiter>
  void Parcourir(const TCle& ACle, Visiter&& AVisiter) {
    AJour();
    const size_t t = FTete.Trouver(ACle);
    for (Cardinal n = t == FTete.npos ? 0 : FTete.Valeur(t); n != 0; n = FSuivant[n]) AVisiter(n);
  }

  void ApresCreation(Cardinal ANumero) override {
    if (!FPret) return;
    if (const R* r = Lu(ANumero)) Ajouter(FCle(*r), ANumero);
  }
  bool AvantModification(Cardinal ANumero, const void* AAncien, const void*) override {
    Garder(ANumero, AAncien);
    return true;
  }
  void ApresModification(Cardinal ANumero) override {
    if (!FPret) return;
    if (FAvantNumero != ANumero) return Perimer();
    FAvantNumero = 0;
    const R* r = Lu(ANumero);
    if (!r) return Perimer();
    // Most writes leave the key alone.
    const TCle cle = FCle(*r);
    if (cle == FAvant) return;
    if (Enlever(FAvant, ANumero)) Ajouter(cle, ANumero);
  }
  bool AvantSuppression(Cardinal ANumero, const void* ARecord) override {
    Garder(ANumero, ARecord);
    return true;
  }
  void ApresSuppression(Cardinal ANumero) override {
    if (!FPret) return;
    if (FAvantNumero != ANumero) return Perimer();
    FAvantNumero = 0;
    Enlever(FAvant, ANumero);
  }
  void HookVider() override { Perimer(); }
  void HookRollback(objectdb::TBackupHook*) override { Perimer(); }

 private:
  const R* Lu(Cardinal ANumero) const { return static_cast<const R*>(FTableHook->Contenu(ANumero)); }
  void AJour() {
    if (!FPret || FNombre != FTableHook->NombreArticles()) Construire();
  }
  void Construire() {
    Perimer();
    FPret = true;
    FTete.Reserver(FTable->NombreArticles());
    Dimensionner(FTable->PlusGrandNumero());
    for (const Cardinal n : *FTable)
      if (const R* r = Lu(n)) Ajouter(FCle(*r), n);
  }
  void Perimer() {
    FPret = false;
    FTete.Vider();
    FSuivant.clear();
    FPrecedent.clear();
    FPresente.clear();
    FNombre = 0;
  }
  void Garder(Cardinal ANumero, const void* ARecord) {
    FAvantNumero = ANumero;
    FAvant = FCle(*static_cast<const R*>(ARecord));
  }
  void Dimensionner(Cardinal ANumero) {
    if (ANumero < FSuivant.size()) return;
    const size_t n = std::max<size_t>(ANumero + 1, 2 * FSuivant.size());
    FSuivant.resize(n);
    FPrecedent.resize(n);
    FPresente.resize(n);
  }
  void Ajouter(const TCle& ACle, Cardinal ANumero) {
    Dimensionner(ANumero);
    if (ANumero == 0 || FPresente[ANumero]) return Perimer();
    const auto [t, neuve] = FTete.Inserer(ACle, ANumero);
    FPrecedent[ANumero] = 0;
    FSuivant[ANumero] = neuve ? 0 : FTete.Valeur(t);
    if (!neuve) {
      FPrecedent[FTete.Valeur(t)] = ANumero;
      FTete.Valeur(t) = ANumero;
    }
    FPresente[ANumero] = true;
    ++FNombre;
  }
  // False, and the memory out of date, when the row was not under the key.
  bool Enlever(const TCle& ACle, Cardinal ANumero) {
    const size_t t = FTete.Trouver(ACle);
    if (t == FTete.npos || ANumero >= FPresente.size() || !FPresente[ANumero] ||
        (FPrecedent[ANumero] == 0 && FTete.Valeur(t) != ANumero)) {
      Perimer();
      return false;
    }
    const Cardinal avant = FPrecedent[ANumero], apres = FSuivant[ANumero];
    if (apres != 0) FPrecedent[apres] = avant;
    if (avant != 0) FSuivant[avant] = apres;
    else if (apres != 0) FTete.Valeur(t) = apres;
    else FTete.Enlever(t);
    FPresente[ANumero] = false;
    --FNombre;
    return true;
  }

  objectdb::TXiClientServeur<R>* FTable;  // not owned
  TFonctionCle FCle;
  TTetes<TCle, THash> FTete;
  std::vector<Cardinal> FSuivant, FPrecedent;        // by row number, 0 for none
  std::vector<bool> FPresente;
  Cardinal FNombre = 0;  // rows held
  bool FPret = false;
  Cardinal FAvantNumero = 0;
  TCle FAvant{};
};

}  // namespace

// --- the classes of the groups

class TMemoireClassesDesGroupes::TDonnees {
 public:
  TDonnees() {
    const TBaseVlq& b = BaseVlq();
    FTables = {b.Groupes, b.Classes, b.RelationsGroupeEleve, b.RelationsClasseEleve};
    for (const objectdb::TXi* t : FTables)
      if (!HookPeutSuivre(t)) return;
    for (size_t i = 0; i < FTables.size(); ++i) {
      FGardes[i].FDonnees = this;
      FTables[i]->AjouterHook(&FGardes[i]);
    }
  }
  TDonnees(const TDonnees&) = delete;
  TDonnees& operator=(const TDonnees&) = delete;

  // Following the tables of the base, every hook still on its table.
  bool Suit(const TBaseVlq& B) const {
    const std::array<const objectdb::TXi*, 4> tables{B.Groupes, B.Classes, B.RelationsGroupeEleve,
                                                     B.RelationsClasseEleve};
    for (size_t i = 0; i < tables.size(); ++i)
      if (!tables[i] || tables[i] != FTables[i] || FGardes[i].TableDuHook() != tables[i]) return false;
    return true;
  }
  const std::vector<Cardinal>& Classes(const TBaseVlq& B, Cardinal AGroupe) {
    const TDateTime debut = detail::PremiereDateAnnee(B), fin = detail::DerniereDateAnnee(B);
    if (debut != FDebut || fin != FFin) {
      Perimer();
      FDebut = debut;
      FFin = fin;
    }
    if (const auto c = FParGroupe.find(AGroupe); c != FParGroupe.end()) return c->second;
    return FParGroupe.emplace(AGroupe, Lire(B, AGroupe)).first->second;
  }

 private:
  struct TGarde final : objectdb::THookPerime {
    TDonnees* FDonnees = nullptr;
    void Perimer() override { FDonnees->Perimer(); }
  };

  void Perimer() {
    FParGroupe.clear();
    FDebuts.clear();
    FClassesDesEleves.clear();
    FAutresEleves.clear();
    FElevesLus = false;
  }
  // Every student's classes over the year, from one walk of the class
  // memberships, laid out by student number; numbers past any row number
  // of a table go to a map.
  void LireClassesDesEleves(const TBaseVlq& B) {
    auto* relations = B.RelationsClasseEleve;
    const Cardinal borne = 4 * relations->PlusGrandNumero() + 1024;
    std::vector<std::pair<Cardinal, Cardinal>> paires;  // student, class
    paires.reserve(relations->NombreArticles());
    Cardinal plusGrand = 0;
    for (const Cardinal n : *relations) {
      const TypeRelationClasseEleve* r = relations->Lire(n);
      if (!r || r->DateDebut > FFin || r->DateFin < FDebut) continue;
      if (r->NumeroEleve >= borne) {
        FAutresEleves[r->NumeroEleve].push_back(r->NumeroClasse);
        continue;
      }
      paires.emplace_back(r->NumeroEleve, r->NumeroClasse);
      plusGrand = std::max(plusGrand, r->NumeroEleve);
    }
    FDebuts.assign(size_t{plusGrand} + 2, 0);
    for (const auto& p : paires) ++FDebuts[p.first + 1];
    for (size_t e = 1; e < FDebuts.size(); ++e) FDebuts[e] += FDebuts[e - 1];
    FClassesDesEleves.resize(paires.size());
    std::vector<Cardinal> places(FDebuts.begin(), FDebuts.end() - 1);
    for (const auto& p : paires) FClassesDesEleves[places[p.first]++] = p.second;
    FElevesLus = true;
  }
  template <class Visiter>
  void ClassesDeLEleve(Cardinal AEleve, Visiter&& AVisiter) const {
    if (size_t{AEleve} + 1 < FDebuts.size()) {
      for (Cardinal i = FDebuts[AEleve]; i < FDebuts[AEleve + 1]; ++i) AVisiter(FClassesDesEleves[i]);
    } else if (const auto c = FAutresEleves.find(AEleve); c != FAutresEleves.end()) {
      for (const Cardinal x : c->second) AVisiter(x);
    }
  }
  // What ParcourirClassesDesElevesDuGroupeNumero visits over the year.
  std::vector<Cardinal> Lire(const TBaseVlq& B, Cardinal AGroupe) {
    std::vector<Cardinal> classes;
    if (!B.Groupes->Lire(AGroupe)) return classes;
    std::vector<Cardinal> eleves;
    auto* g = B.RelationsGroupeEleve;
    detail::ParcourirAppartenances(*g, g->IndexParGroupeDateFinEtEleve(), &TypeRelationGroupeEleve::NumeroGroupe,
                                   AGroupe, FDebut, FFin, [&](const TypeRelationGroupeEleve& r) {
                                     eleves.push_back(r.NumeroEleve);
                                     return false;
                                   });
    Trier(eleves);
    if (!FElevesLus) LireClassesDesEleves(B);
    for (const Cardinal e : eleves) ClassesDeLEleve(e, [&](Cardinal c) { classes.push_back(c); });
    Trier(classes);
    TSauvegardeCurseur sauve(B.Classes);
    classes.erase(std::remove_if(classes.begin(), classes.end(),
                                 [&](Cardinal c) { return !B.Classes->AccederParNumero(c); }),
                  classes.end());
    return classes;
  }

  std::array<objectdb::TXi*, 4> FTables{};
  std::array<TGarde, 4> FGardes;
  TDateTime FDebut = 0, FFin = 0;
  std::unordered_map<Cardinal, std::vector<Cardinal>> FParGroupe;
  bool FElevesLus = false;
  std::vector<Cardinal> FDebuts;             // by student: the first of its classes below
  std::vector<Cardinal> FClassesDesEleves;
  std::unordered_map<Cardinal, std::vector<Cardinal>> FAutresEleves;
};

TMemoireClassesDesGroupes::TMemoireClassesDesGroupes() : FDonnees(std::make_unique<TDonnees>()) {}

TMemoireClassesDesGroupes::~TMemoireClassesDesGroupes() = default;

std::vector<Cardinal> ClassesDesElevesDuGroupeSurLAnnee(Cardinal AGroupe, TMemoireClassesDesGroupes* AMemoire) {
  const TBaseVlq& b = BaseVlq();
  if (AMemoire && AMemoire->FDonnees->Suit(b)) return AMemoire->FDonnees->Classes(b, AGroupe);
  std::vector<Cardinal> classes;
  if (!b.Classes) return classes;
  ParcourirClassesDesElevesDuGroupeNumero(
      [&] {
        classes.push_back(b.Classes->NumArticleCourant);
        return false;
      },
      AGroupe, detail::PremiereDateAnnee(b), detail::DerniereDateAnnee(b));
  return classes;
}

// --- the sons of the services

namespace {
Cardinal IdentPere(const TypeService& AService) { return AService.IdentServicePere; }
}  // namespace

class TMemoireFilsDesServices::TFils final : public TLignesParCle<TypeService, Cardinal, std::hash<Cardinal>> {
 public:
  TFils() : TLignesParCle(BaseVlq().Services, &IdentPere) {}
};

TMemoireFilsDesServices::TMemoireFilsDesServices() : FFils(std::make_unique<TFils>()) {}

TMemoireFilsDesServices::~TMemoireFilsDesServices() = default;

// A group service's parts are its sons of its genre that are no root, as
// ParcourirSousServicesDuServiceCourant walks them; here
// (the closing asks whether any of them is closed), in no set order.
std::vector<Cardinal> ClassesDeClotureDuService(Cardinal AService, TMemoireFilsDesServices* AMemoire) {
  auto* services = BaseVlq().Services;
  TMemoireFilsDesServices::TFils* fils = AMemoire ? AMemoire->FFils.get() : nullptr;
  if (!fils || !fils->DeLaTable(services)) return ClassesDeCloturePourLeService(AService);
  std::vector<Cardinal> classes;
  const TypeService* s = services->Lire(AService);
  if (!s) return classes;
  if (s->NumeroClasse != 0) return {s->NumeroClasse};
  if (s->NumeroGroupe == 0) return classes;
  const Cardinal ident = s->Ident;
  const auto genre = s->GenreService;
  fils->Parcourir(ident, [&](Cardinal n) {
    const TypeService* f = services->Lire(n);
    if (f && f->GenreService == genre && f->IdentServicePere != f->Ident) classes.push_back(f->NumeroClasse);
  });
  return classes;
}

// --- the teacher/meta-subject rows

namespace {
using TTriplet = std::tuple<Cardinal, Cardinal, Cardinal>;  // meta-subject, level, teacher
TTriplet Triplet(const TypeRelationProfMetaMatiere& ARow) {
  return {ARow.NumeroMetaMatiere, ARow.NumeroNiveau, ARow.NumeroProfesseur};
}
struct THashTriplet {
  size_t operator()(const TTriplet& ATriplet) const {
    const auto [m, n, p] = ATriplet;
    return std::hash<uint64_t>()((uint64_t{m} << 40) ^ (uint64_t{n} << 20) ^ p);
  }
};
}  // namespace

class TMemoireRelationsProfMetaMatiere::TTriplets final : public TLignesParCle<TypeRelationProfMetaMatiere, TTriplet, THashTriplet> {
 public:
  TTriplets() : TLignesParCle(BaseVlq().RelationsProfMetaMatiere, &Triplet) {}
};

TMemoireRelationsProfMetaMatiere::TMemoireRelationsProfMetaMatiere() : FTriplets(std::make_unique<TTriplets>()) {}

TMemoireRelationsProfMetaMatiere::~TMemoireRelationsProfMetaMatiere() = default;

bool RelationProfMetaMatiereExiste(Cardinal AMetaMatiere, Cardinal ANiveau, Cardinal AProfesseur,
                                   TMemoireRelationsProfMetaMatiere* AMemoire) {
  auto* relations = BaseVlq().RelationsProfMetaMatiere;
  if (AMemoire && AMemoire->FTriplets->DeLaTable(relations))
    return AMemoire->FTriplets->Existe({AMetaMatiere, ANiveau, AProfesseur});
  return TRelationProfMetaMatiere::GetNumeroRelation(AMetaMatiere, ANiveau, AProfesseur) != 0;
}

}  // namespace business::assessment

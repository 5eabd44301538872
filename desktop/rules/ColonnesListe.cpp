#include "desktop/rules/ColonnesListe.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/BoiteMessage.h"
#include "objectdb/Xi.h"

namespace desktop::rules {

using core::Cardinal;
using core::Integer;
using core::String;

namespace {

String Ascii(const std::string& s) { return String(s.begin(), s.end()); }

String Rogner(const String& s) {
  size_t debut = 0, fin = s.size();
  while (debut < fin && s[debut] <= u' ') ++debut;
  while (fin > debut && s[fin - 1] <= u' ') --fin;
  return s.substr(debut, fin - debut);
}

template <class P>
Integer Indice(const std::vector<P>& v, const TInfoColonne* c) {
  const auto it = std::find(v.begin(), v.end(), c);
  return it == v.end() ? -1 : static_cast<Integer>(it - v.begin());
}

// Moves element AFrom to index ATo (clamped to the end).
void Deplacer(std::vector<TInfoColonne*>& v, Integer AFrom, Integer ATo) {
  TInfoColonne* c = v[static_cast<size_t>(AFrom)];
  v.erase(v.begin() + AFrom);
  ATo = std::clamp<Integer>(ATo, 0, static_cast<Integer>(v.size()));
  v.insert(v.begin() + ATo, c);
}

}  // namespace

TInfoColonne::TInfoColonne(String ANom, Integer ALargeur, String AHint)
    : FDefaultHintCelluleTitre(std::move(AHint)), Nom(std::move(ANom)), Largeur(ALargeur) {}

TInfoColonne::TInfoColonne(String ANom, Integer ALargeur, Integer ALargeurMM, String AHint)
    : FDefaultHintCelluleTitre(std::move(AHint)), Nom(std::move(ANom)), Largeur(ALargeur), LargeurMM(ALargeurMM) {}

void TInfoColonneCallbacks::Dessiner(TZkTDrawCellProc P, const TZkTDrawCellProcObj& O, Integer C, Integer R,
                                     platform::TRect& A, TListZkTDrawState S) {
  if (!ZktStringList) return;
  if (P)
    P(*ZktStringList, C, R, A, S);
  else if (O)
    O(*ZktStringList, C, R, A, S);
}

void TInfoColonneCallbacks::DessinerCellule(Integer C, Integer R, platform::TRect& A, TListZkTDrawState S) {
  Dessiner(FCellule, FCelluleObj, C, R, A, S);
}
void TInfoColonneCallbacks::DessinerCelluleTitre(Integer C, Integer R, platform::TRect& A, TListZkTDrawState S) {
  Dessiner(FTitre, FTitreObj, C, R, A, S);
}
void TInfoColonneCallbacks::DessinerCelluleCreation(Integer C, Integer R, platform::TRect& A, TListZkTDrawState S) {
  Dessiner(FCreation, FCreationObj, C, R, A, S);
}
void TInfoColonneCallbacks::AppliquerProcedureEdition(Integer C, Integer R, TypeToucheDeValidation& T, bool& K) {
  if (!ZktStringList) return;
  if (FEdition)
    FEdition(*ZktStringList, C, R, T, K);
  else if (FEditionObj)
    FEditionObj(*ZktStringList, C, R, T, K);
}

String MessageColonneSansNom() { return u"ATTENTION : impossible de g\u00e9rer une colonne nomm\u00e9e '' "; }
String MessageColonneEnDouble(const String& ANom) {
  return u"ATTENTION : la colonne nomm\u00e9e '" + ANom + u"' existe d\u00e9j\u00e0 ";
}

TColonnesListe::~TColonnesListe() = default;

Integer TColonnesListe::LigneH() const {
  TListZkTDrawInfo d;
  FListe.CalcFixedInfo(d);
  return d.EffectiveHorzLineWidth;
}
Integer TColonnesListe::LigneV() const {
  TListZkTDrawInfo d;
  FListe.CalcFixedInfo(d);
  return d.EffectiveVertLineWidth;
}

std::unique_ptr<TInfoColonneCallbacks> TColonnesListe::CreerColonne(
    const String& ANom, Integer ALargeur, TZkTDrawCellProcObj ATitreObj, TZkTDrawCellProcObj ACreationObj,
    TZkTDrawCellProcObj ACelluleObj, TZkTEditCellProcObj AEditionObj, TZkTDrawCellProc ATitre,
    TZkTDrawCellProc ACreation, TZkTDrawCellProc ACellule, TZkTEditCellProc AEdition, const String& AHint) {
  if (ANom.empty())
    core::AfficherBoiteMessage(true, MessageColonneSansNom(), String(), core::TZkTMsgDlgType::MDTInformation, 12);
  else if (NumeroColonneParNom(ANom) > 0)
    core::AfficherBoiteMessage(true, MessageColonneEnDouble(ANom), String(), core::TZkTMsgDlgType::MDTInformation,
                               12);
  auto c = std::make_unique<TInfoColonneCallbacks>(ANom, ALargeur, AHint);
  // The plain routine wins: set the method first, the routine after when given.
  c->SetDrawCellTitre(std::move(ATitreObj));
  if (ATitre) c->SetDrawCellTitre(ATitre);
  c->SetDrawCellCreation(std::move(ACreationObj));
  if (ACreation) c->SetDrawCellCreation(ACreation);
  c->SetDrawCell(std::move(ACelluleObj));
  if (ACellule) c->SetDrawCell(ACellule);
  c->SetDrawCellEdition(std::move(AEditionObj));
  if (AEdition) c->SetDrawCellEdition(AEdition);
  return c;
}

Cardinal TColonnesListe::AjouterColonne(std::unique_ptr<TInfoColonne> AColonne) {
  TInfoColonne* c = AColonne.get();
  FColonnes.push_back(std::move(AColonne));
  const Integer n = TotalColCount();
  c->Numero = n;
  c->ZktStringList = &FListe;
  FAffichees.push_back(c);
  FOrdre.push_back(c);
  FOrdreCreation.push_back(n);
  DefinirPositionOrdreColonne(n, n);
  FListe.SetRightFixedCols(0);
  return static_cast<Cardinal>(n);
}

Cardinal TColonnesListe::DefinirColonne(const String& ANom, Integer ALargeur, TZkTDrawCellProc ATitre,
                                        TZkTDrawCellProc ACreation, TZkTDrawCellProc ACellule,
                                        TZkTEditCellProc AEdition, const String& AHint) {
  return AjouterColonne(
      CreerColonne(ANom, ALargeur, nullptr, nullptr, nullptr, nullptr, ATitre, ACreation, ACellule, AEdition, AHint));
}

Cardinal TColonnesListe::DefinirColonne(const String& ANom, Integer ALargeur, TZkTDrawCellProcObj ATitre,
                                        TZkTDrawCellProcObj ACreation, TZkTDrawCellProcObj ACellule,
                                        TZkTEditCellProcObj AEdition, const String& AHint) {
  return AjouterColonne(CreerColonne(ANom, ALargeur, std::move(ATitre), std::move(ACreation), std::move(ACellule),
                                     std::move(AEdition), nullptr, nullptr, nullptr, nullptr, AHint));
}

bool TColonnesListe::SupprimerColonne(Cardinal ANumero) {
  const Integer n = static_cast<Integer>(ANumero);
  if (n < 1 || n > TotalColCount()) return false;
  if (Cacher) Cacher();
  TInfoColonne* c = FColonnes[static_cast<size_t>(n - 1)].get();
  for (Integer i = n; i < TotalColCount(); ++i) FColonnes[static_cast<size_t>(i)]->Numero = i;
  FAffichees.erase(std::remove(FAffichees.begin(), FAffichees.end(), c), FAffichees.end());
  FOrdre.erase(std::remove(FOrdre.begin(), FOrdre.end(), c), FOrdre.end());
  FColonnes.erase(FColonnes.begin() + (n - 1));
  FOrdreCreation.erase(std::remove(FOrdreCreation.begin(), FOrdreCreation.end(), n), FOrdreCreation.end());
  // The later entries follow their columns' new numbers.
  for (auto& e : FOrdreCreation)
    if (e > n) --e;
  ActualiserColonnes();
  if (Montrer) Montrer();
  return true;
}

void TColonnesListe::SupprimerColonnes() {
  FAffichees.clear();
  FOrdre.clear();
  FOrdreCreation.clear();
  FColonnes.clear();
}

void TColonnesListe::ActualiserColonnes() {
  if (Cacher) Cacher();
  FOnActualise = true;
  struct Fin {
    TColonnesListe& L;
    ~Fin() {
      L.FOnActualise = false;
      if (L.Montrer) L.Montrer();
    }
  } fin{*this};
  FListe.SetColCount(static_cast<Integer>(FAffichees.size()));
  for (size_t i = 0; i < FAffichees.size(); ++i)
    FListe.DefinirLargeurColonne(static_cast<Integer>(i), FAffichees[i]->Largeur);
}

void TColonnesListe::DefinirOrdreCreation(Cardinal ANoColonne, Cardinal APosition) {
  if (APosition == 0 || FOrdreCreation.empty()) return;
  const size_t p = std::min<size_t>(APosition, FOrdreCreation.size()) - 1;
  FOrdreCreation[p] = static_cast<Integer>(ANoColonne);
}

void TColonnesListe::DefinirPositionOrdreColonne(Integer ANumero, Integer ARang) {
  TInfoColonne* col = Colonne(ANumero);
  if (ARang == 0 || !col) return;
  const Integer c = Indice(FOrdre, col) + 1;
  if (c != ARang) {
    Deplacer(FOrdre, c - 1, ARang - 1);
    const Integer nouvelle = Indice(FOrdre, col) + 1;
    // The first displayed neighbour it passed gives its display position.
    Integer d = 0;
    if (nouvelle > c) {
      for (Integer p = nouvelle - 1; p >= c && d == 0; --p) d = PositionAffichage(FOrdre[static_cast<size_t>(p - 1)]->Numero);
    } else {
      for (Integer p = nouvelle + 1; p <= c && d == 0; ++p) d = PositionAffichage(FOrdre[static_cast<size_t>(p - 1)]->Numero);
    }
    const Integer a = Indice(FAffichees, col);
    if (d > 0 && a >= 0) Deplacer(FAffichees, a, d - 1);
  }
  ActualiserColonnes();
}

void TColonnesListe::ColonneDeplacee(Integer AFromIndex, Integer AToIndex) {
  if (FAffichees.empty()) return;
  if (AFromIndex < 0 || AFromIndex >= static_cast<Integer>(FAffichees.size())) return;
  TInfoColonne* col = FAffichees[static_cast<size_t>(AFromIndex)];
  Deplacer(FAffichees, AFromIndex, AToIndex);
  const Integer a = Indice(FAffichees, col);
  const Integer o = Indice(FOrdre, col);
  FOrdre.erase(FOrdre.begin() + o);
  Integer cible = 0;
  if (a > 0) cible = Indice(FOrdre, FAffichees[static_cast<size_t>(a - 1)]) + 1;
  FOrdre.insert(FOrdre.begin() + cible, col);
}

void TColonnesListe::LargeursGrilleChangees() {
  if (FOnActualise) return;
  for (size_t i = 0; i < FAffichees.size() && static_cast<Integer>(i) < FListe.ColCount(); ++i) {
    TInfoColonne* c = FAffichees[i];
    const Integer l = FListe.LargeurColonne(static_cast<Integer>(i));
    if (l == c->Largeur) continue;
    c->Largeur = l;
    c->LargeurMM = 0;
    if (SurTailleColonneChangee) SurTailleColonneChangee(c->Numero);
  }
}

void TColonnesListe::DessinerCellule(Integer ACol, Integer ARow, platform::TRect& ARect, TListZkTDrawState AState,
                                     const std::function<void(const platform::TRect&)>& AFond) {
  if (ACol < 0 || ACol >= static_cast<Integer>(FAffichees.size())) return;
  TInfoColonne* c = FAffichees[static_cast<size_t>(ACol)];
  const platform::TRect complet = ARect;
  try {
    if ((FListe.ZkTOptions() & AvecCreation) && ARow == FListe.FixedRows() - 1)
      c->DessinerCelluleCreation(ACol, ARow, ARect, AState);
    else if (ARow < FListe.FixedRows())
      c->DessinerCelluleTitre(ACol, ARow, ARect, AState);
    else
      c->DessinerCellule(ACol, ARow, ARect, AState);
  } catch (const objectdb::EExceptionArticleInexistant&) {
    if (AFond) AFond(complet);
  }
}

TInfoColonne* TColonnesListe::Colonne(Integer ANumero) const {
  if (ANumero < 1 || ANumero > TotalColCount()) return nullptr;
  return FColonnes[static_cast<size_t>(ANumero - 1)].get();
}

Integer TColonnesListe::NumeroColonneAffichee(Integer ARang) const {
  if (ARang < 1 || ARang > static_cast<Integer>(FAffichees.size())) return -1;
  return FAffichees[static_cast<size_t>(ARang - 1)]->Numero;
}

Integer TColonnesListe::NumeroColonneOrdre(Integer ARang) const {
  if (ARang < 1 || ARang > static_cast<Integer>(FOrdre.size())) return -1;
  return FOrdre[static_cast<size_t>(ARang - 1)]->Numero;
}

Integer TColonnesListe::NumeroColonneParNom(const String& ANom) const {
  for (const auto& c : FColonnes)
    if (c->Nom == ANom) return c->Numero;
  return -1;
}

Integer TColonnesListe::PositionOrdreColonne(Integer ANumero) const {
  const TInfoColonne* c = Colonne(ANumero);
  return c ? Indice(FOrdre, c) + 1 : 0;
}

Integer TColonnesListe::PositionAffichage(Integer ANumero) const {
  const TInfoColonne* c = Colonne(ANumero);
  return c ? Indice(FAffichees, c) + 1 : 0;
}

Integer TColonnesListe::LargeurColonneNumero(Integer ANumero) const {
  if (const TInfoColonne* c = Colonne(ANumero)) return c->Largeur;
  return FListe.LargeurColonne(ANumero - 1);
}

void TColonnesListe::DefinirLargeurColonneNumero(Integer ANumero, Integer ALargeur) {
  if (TInfoColonne* c = Colonne(ANumero)) {
    if (c->Largeur == ALargeur) return;
    c->Largeur = ALargeur;
    ActualiserColonnes();
  } else if (ANumero >= 1 && ANumero < FListe.ColCount()) {
    FListe.DefinirLargeurColonne(ANumero - 1, ALargeur);
  }
}

Integer TColonnesListe::LargeurColonneParNom(const String& ANom) const {
  const Integer n = NumeroColonneParNom(ANom);
  return n > 0 ? LargeurColonneNumero(n) : FListe.LargeurColonne(0);
}

void TColonnesListe::DefinirLargeurColonneParNom(const String& ANom, Integer ALargeur) {
  const Integer n = NumeroColonneParNom(ANom);
  if (n > 0) DefinirLargeurColonneNumero(n, ALargeur);
}

String TColonnesListe::NomColonneNumero(Integer ANumero) const {
  const TInfoColonne* c = Colonne(ANumero);
  return c ? c->Nom : String();
}

String TColonnesListe::NomColonneAffichee(Integer ARang) const { return NomColonneNumero(NumeroColonneAffichee(ARang)); }

bool TColonnesListe::ColonneAfficheeParNom(const String& ANom) const {
  return ColonneAfficheeNumero(NumeroColonneParNom(ANom));
}

String TColonnesListe::NomColonneALaPosition(Integer APosition) const {
  if (APosition < 0 || FAffichees.empty()) return {};
  const bool simple = FListe.BorderStyle == TBorderStyle::bsSingle;
  if (simple && APosition < 2) return FAffichees.front()->Nom;
  Integer x = simple ? 2 : 0;
  const Integer ligne = LigneH();
  for (size_t i = 0; i < FAffichees.size(); ++i) {
    x += FListe.LargeurColonne(static_cast<Integer>(i)) + ligne;
    if (x >= APosition) return FAffichees[i]->Nom;
  }
  return FAffichees.back()->Nom;
}

Integer TColonnesListe::PositionColParNom(const String& ANom) const {
  Integer x = FListe.BorderStyle == TBorderStyle::bsSingle ? 3 : 1;
  const Integer ligne = LigneH();
  for (size_t i = 0; i < FAffichees.size(); ++i) {
    if (FAffichees[i]->Nom == ANom) return x;
    x += FListe.LargeurColonne(static_cast<Integer>(i)) + ligne;
  }
  return x;
}

Integer TColonnesListe::LargeurTotale(Integer AHauteurControle, Integer ALargeurBarre) const {
  const Integer ligne = LigneH();
  Integer l = 1;
  for (Integer c = 0; c < FListe.ColCount(); ++c) l += FListe.LargeurColonne(c) + ligne;
  if (FListe.BorderStyle == TBorderStyle::bsSingle) l += 4;
  if (FListe.ScrollBars == TScrollStyle::ssVertical || FListe.ScrollBars == TScrollStyle::ssBoth) {
    Integer h = 0;
    for (Integer r = 0; r < FListe.RowCount() && h <= AHauteurControle; ++r)
      h += FListe.HauteurLigne(r) + FListe.ListLineWidth();
    if (h > AHauteurControle) l += ALargeurBarre;
  }
  return l;
}

bool TColonnesListe::LaColonneAUnHint(Integer ARang) const {
  const TInfoColonne* c = Colonne(NumeroColonneAffichee(ARang));
  return c && !Rogner(c->HintCelluleTitre()).empty();
}

void TColonnesListe::DefinirHintColonne(Integer ARang, const String& AHint) {
  if (TInfoColonne* c = Colonne(NumeroColonneAffichee(ARang))) c->FDefaultHintCelluleTitre = Rogner(AHint);
}

void TColonnesListe::SetAvecSurColonne(bool A) {
  if (A && !FGroupes) FGroupes = std::make_unique<core::TAssociationStringCardinal>();
  if (!A) FGroupes.reset();
}

String TColonnesListe::CleGroupe(Integer ARow, const String& ANom) const {
  return Ascii(std::to_string(ARow)) + u"##" + ANom;
}

Cardinal TColonnesListe::Groupe(Integer ARow, const String& ANom) const {
  return FGroupes ? FGroupes->GetValeur(CleGroupe(ARow, ANom)) : 0;
}

void TColonnesListe::AjouterColonneDansGroupeColonnes(const String& AColonne, Cardinal AIDSurColonne, Integer ARow) {
  SetAvecSurColonne(true);
  FGroupes->SetValeur(CleGroupe(ARow, AColonne), AIDSurColonne);
}

Cardinal TColonnesListe::CalcRectPeintureTitre(TInfoColonne& AColonne, Integer ARangAffiche, platform::TRect& ARect,
                                               Integer ARow) const {
  if (!FGroupes) return 0;
  const Cardinal g = Groupe(ARow, AColonne.Nom);
  const Integer ligneH = LigneH();
  if (g != 0) {
    for (Integer r = ARangAffiche - 1; r >= 1; --r) {
      if (Groupe(ARow, NomColonneAffichee(r)) != g) break;
      ARect.Left -= FListe.LargeurColonne(r - 1) + ligneH;
    }
    for (Integer r = ARangAffiche + 1; r <= static_cast<Integer>(FAffichees.size()); ++r) {
      if (Groupe(ARow, NomColonneAffichee(r)) != g) break;
      ARect.Right += FListe.LargeurColonne(r - 1) + ligneH;
    }
    return g;
  }
  const Integer premiere = 0;
  const Integer derniere = FListe.FixedRows() - 1 - ((FListe.ZkTOptions() & AvecCreation) ? 1 : 0);
  for (Integer r = premiere; r <= derniere; ++r)
    if (Groupe(r, AColonne.Nom) != 0) return 0;
  const Integer pas = FListe.DefaultRowHeight() + LigneV();
  ARect.Top -= pas * (ARow - premiere);
  if (derniere > ARow) ARect.Bottom += pas * (derniere - ARow);
  return 0;
}

bool TColonnesListe::EditableEnGrille(Integer ACol) const {
  if (ACol < 0 || ACol >= static_cast<Integer>(FAffichees.size())) return false;
  return FAffichees[static_cast<size_t>(ACol)]->EditableAvecProcedureEdition();
}

void TColonnesListe::AppliquerProcedureEdition(Integer ACol, Integer ARow, TypeToucheDeValidation& AToucheFinale,
                                               bool& AContinuerEdition) {
  if (ACol < 0 || ACol >= static_cast<Integer>(FAffichees.size())) return;
  FAffichees[static_cast<size_t>(ACol)]->AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
}

TListCoord TColonnesListe::ContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche, bool AEnCreation) {
  TListCoord offset = OffsetSuivantParDefaut(ATouche, AEnCreation);
  if (SurContinuerEdition) SurContinuerEdition(ACellule, ATouche, offset);
  return offset;
}

void TColonnesListe::PlacerCourant(TListCoord C) {
  FListe.DeplacerCourant(C.X, C.Y, true);
  FListe.ClampInView(C);
}

void TColonnesListe::SelectionnerSeule(Integer ARow) {
  core::TEMPLATE_ENSEMBLE<Integer> e;
  e.Ajouter(ARow);
  FListe.DefinirSelection(e);
  FListe.NotifierSelection();
}

void TColonnesListe::DefinirMode(TZkTOptions AMode) {
  FMode = AMode;
  if (AMode)
    FListe.SetOptions(static_cast<TListOptions>((FListe.Options() & ~goRangeSelect) | goEditing));
  else
    FListe.SetOptions(static_cast<TListOptions>((FListe.Options() & ~goEditing) | goRangeSelect));
}

}  // namespace desktop::rules

#pragma once
// The named columns of a string list, without a toolkit: each column draws
// its own title, creation and data cells and edits its own cells; the list
// keeps them in a display order (the grid's), an order used to place them,
// and a creation order the creation cycle walks. The grid is the abstract
// list the columns are attached to.
#include <functional>
#include <memory>
#include <vector>

#include "core/Association.h"
#include "core/Types.h"
#include "desktop/rules/CyclesEditionListe.h"
#include "desktop/rules/EtatSaisie.h"
#include "desktop/rules/ListeAbstraite.h"

namespace desktop::rules {

using TZkTDrawCellProc = void (*)(TListeAbstraite& AListe, core::Integer ACol, core::Integer ARow,
                                  platform::TRect& ARect, TListZkTDrawState AState);
using TZkTDrawCellProcObj =
    std::function<void(TListeAbstraite&, core::Integer, core::Integer, platform::TRect&, TListZkTDrawState)>;
using TZkTEditCellProc = void (*)(TListeAbstraite& AListe, core::Integer ACol, core::Integer ARow,
                                  TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);
using TZkTEditCellProcObj =
    std::function<void(TListeAbstraite&, core::Integer, core::Integer, TypeToucheDeValidation&, bool&)>;

class TInfoColonne {
 public:
  TInfoColonne(core::String ANom, core::Integer ALargeur, core::String ADefaultHintCelluleTitre = {});
  TInfoColonne(core::String ANom, core::Integer ALargeur, core::Integer ALargeurMM,
               core::String ADefaultHintCelluleTitre);
  virtual ~TInfoColonne() = default;

  TListeAbstraite* ZktStringList = nullptr;
  core::String FDefaultHintCelluleTitre;
  core::String Nom;
  core::Integer Largeur = 0;
  core::Integer LargeurMM = 0;
  core::Integer Numero = 0;
  bool Autorisee = true;
  bool Editable = true;

  virtual core::String HintCelluleTitre() const { return FDefaultHintCelluleTitre; }
  virtual void DessinerCellule(core::Integer, core::Integer, platform::TRect&, TListZkTDrawState) {}
  virtual void DessinerCelluleTitre(core::Integer, core::Integer, platform::TRect&, TListZkTDrawState) {}
  virtual void DessinerCelluleCreation(core::Integer, core::Integer, platform::TRect&, TListZkTDrawState) {}
  virtual void AppliquerProcedureEdition(core::Integer, core::Integer, TypeToucheDeValidation&, bool&) {}
  virtual bool EditableAvecProcedureEdition() const { return Editable; }
};

// A column whose drawing and editing are the owner's routines: per role a
// plain routine or a method; each setter clears the other form, and the
// plain routine wins when both are given at creation.
class TInfoColonneCallbacks : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  void SetDrawCellTitre(TZkTDrawCellProc P) { FTitre = P; FTitreObj = nullptr; }
  void SetDrawCellTitre(TZkTDrawCellProcObj P) { FTitreObj = std::move(P); FTitre = nullptr; }
  void SetDrawCellCreation(TZkTDrawCellProc P) { FCreation = P; FCreationObj = nullptr; }
  void SetDrawCellCreation(TZkTDrawCellProcObj P) { FCreationObj = std::move(P); FCreation = nullptr; }
  void SetDrawCell(TZkTDrawCellProc P) { FCellule = P; FCelluleObj = nullptr; }
  void SetDrawCell(TZkTDrawCellProcObj P) { FCelluleObj = std::move(P); FCellule = nullptr; }
  void SetDrawCellEdition(TZkTEditCellProc P) { FEdition = P; FEditionObj = nullptr; }
  void SetDrawCellEdition(TZkTEditCellProcObj P) { FEditionObj = std::move(P); FEdition = nullptr; }

  TZkTDrawCellProc ProcedureDrawCellTitre() const { return FTitre; }
  const TZkTDrawCellProcObj& ProcedureDrawCellTitreObj() const { return FTitreObj; }
  TZkTEditCellProc ProcedureEdition() const { return FEdition; }
  const TZkTEditCellProcObj& ProcedureEditionObj() const { return FEditionObj; }

  bool AvecProcedureEdition() const { return FEdition || FEditionObj; }
  bool EditableAvecProcedureEdition() const override { return Editable && AvecProcedureEdition(); }
  void DessinerCellule(core::Integer C, core::Integer R, platform::TRect& A, TListZkTDrawState S) override;
  void DessinerCelluleTitre(core::Integer C, core::Integer R, platform::TRect& A, TListZkTDrawState S) override;
  void DessinerCelluleCreation(core::Integer C, core::Integer R, platform::TRect& A, TListZkTDrawState S) override;
  void AppliquerProcedureEdition(core::Integer C, core::Integer R, TypeToucheDeValidation& T, bool& K) override;

 private:
  void Dessiner(TZkTDrawCellProc P, const TZkTDrawCellProcObj& O, core::Integer C, core::Integer R,
                platform::TRect& A, TListZkTDrawState S);
  TZkTDrawCellProc FTitre = nullptr, FCreation = nullptr, FCellule = nullptr;
  TZkTDrawCellProcObj FTitreObj, FCreationObj, FCelluleObj;
  TZkTEditCellProc FEdition = nullptr;
  TZkTEditCellProcObj FEditionObj;
};

// The warnings for an empty or a duplicate column name.
core::String MessageColonneSansNom();
core::String MessageColonneEnDouble(const core::String& ANom);

class TColonnesListe : public IListeEnEdition {
 public:
  explicit TColonnesListe(TListeAbstraite& AListe) : FListe(AListe) {}
  ~TColonnesListe() override;

  // Creates a column (not yet added); an empty or used name is warned of
  // through the message routine and the column is created all the same.
  std::unique_ptr<TInfoColonneCallbacks> CreerColonne(const core::String& ANom, core::Integer ALargeur,
                                                      TZkTDrawCellProcObj ATitreObj, TZkTDrawCellProcObj ACreationObj,
                                                      TZkTDrawCellProcObj ACelluleObj, TZkTEditCellProcObj AEditionObj,
                                                      TZkTDrawCellProc ATitre, TZkTDrawCellProc ACreation,
                                                      TZkTDrawCellProc ACellule, TZkTEditCellProc AEdition,
                                                      const core::String& ADefaultHintCelluleTitre = {});
  core::Cardinal AjouterColonne(std::unique_ptr<TInfoColonne> AColonne);
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, TZkTDrawCellProc ATitre,
                                TZkTDrawCellProc ACreation, TZkTDrawCellProc ACellule, TZkTEditCellProc AEdition,
                                const core::String& AHint = {});
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, TZkTDrawCellProcObj ATitre,
                                TZkTDrawCellProcObj ACreation, TZkTDrawCellProcObj ACellule,
                                TZkTEditCellProcObj AEdition, const core::String& AHint = {});
  bool SupprimerColonne(core::Cardinal ANumero);
  void SupprimerColonnes();
  void ActualiserColonnes();
  void DefinirOrdreCreation(core::Cardinal ANoColonne, core::Cardinal APosition);
  void DefinirPositionOrdreColonne(core::Integer ANumero, core::Integer ARang);

  // The grid's overrides call these.
  void ColonneDeplacee(core::Integer AFromIndex, core::Integer AToIndex);
  void LargeursGrilleChangees();
  // Draws a cell through its column; a missing article leaves the cell to
  // AFond (the current brush) and painting goes on.
  void DessinerCellule(core::Integer ACol, core::Integer ARow, platform::TRect& ARect, TListZkTDrawState AState,
                       const std::function<void(const platform::TRect&)>& AFond);

  // Positions and numbers from 1.
  core::Integer TotalColCount() const { return static_cast<core::Integer>(FColonnes.size()); }
  TInfoColonne* Colonne(core::Integer ANumero) const;
  core::Integer NumeroColonneAffichee(core::Integer ARang) const;
  core::Integer NumeroColonneOrdre(core::Integer ARang) const;
  core::Integer NumeroColonneParNom(const core::String& ANom) const;
  core::Integer PositionOrdreColonne(core::Integer ANumero) const;
  core::Integer PositionAffichage(core::Integer ANumero) const;
  core::Integer LargeurColonneNumero(core::Integer ANumero) const;
  void DefinirLargeurColonneNumero(core::Integer ANumero, core::Integer ALargeur);
  core::Integer LargeurColonneParNom(const core::String& ANom) const;
  void DefinirLargeurColonneParNom(const core::String& ANom, core::Integer ALargeur);
  core::String NomColonneNumero(core::Integer ANumero) const;
  core::String NomColonneAffichee(core::Integer ARang) const;
  bool ColonneAfficheeNumero(core::Integer ANumero) const { return PositionAffichage(ANumero) > 0; }
  bool ColonneAfficheeParNom(const core::String& ANom) const;
  const std::vector<core::Integer>& OrdreCreation() const override { return FOrdreCreation; }

  core::String NomColonneALaPosition(core::Integer APosition) const;
  core::Integer PositionColParNom(const core::String& ANom) const;
  // AHauteurControle and ALargeurBarre: the control's height and a vertical bar's width.
  core::Integer LargeurTotale(core::Integer AHauteurControle, core::Integer ALargeurBarre) const;

  bool LaColonneAUnHint(core::Integer ARang) const;
  void DefinirHintColonne(core::Integer ARang, const core::String& AHint);

  bool AvecSurColonne() const { return FGroupes != nullptr; }
  void SetAvecSurColonne(bool A);
  void AjouterColonneDansGroupeColonnes(const core::String& AColonne, core::Cardinal AIDSurColonne, core::Integer ARow);
  core::Cardinal CalcRectPeintureTitre(TInfoColonne& AColonne, core::Integer ARangAffiche, platform::TRect& ARect,
                                       core::Integer ARow) const;

  std::function<void(core::Integer ANumero)> SurTailleColonneChangee;
  std::function<void()> Cacher, Montrer;  // the toolkit's window during updates

  // The creation and modification walks.
  core::Integer ColCount() const override { return FListe.ColCount(); }
  core::Integer RowCount() const override { return FListe.RowCount(); }
  core::Integer FixedRows() const override { return FListe.FixedRows(); }
  core::Integer LigneCreation() const override { return FListe.FixedRows() - 1; }
  core::Integer NbColonnes() const override { return TotalColCount(); }
  core::Integer ColonneGrille(core::Integer ANumero) const override { return PositionAffichage(ANumero) - 1; }
  bool EditableEnGrille(core::Integer ACol) const override;
  void AppliquerProcedureEdition(core::Integer ACol, core::Integer ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override;
  TListCoord ContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche, bool AEnCreation) override;
  bool TerminerCreation() override { return SurTerminerCreation ? SurTerminerCreation() : false; }
  void TerminerEdition() override { if (SurTerminerEdition) SurTerminerEdition(); }
  void PlacerCourant(TListCoord C) override;
  TListCoord Courant() const override { return FListe.Current(); }
  void ViderSelection() override { FListe.DeselectionnerLignes(); }
  void SelectionnerSeule(core::Integer ARow) override;
  void DefinirMode(TZkTOptions AMode) override;

  std::function<bool(TListCoord, TypeToucheDeValidation, TListCoord&)> SurContinuerEdition;
  std::function<bool()> SurTerminerCreation;
  std::function<void()> SurTerminerEdition;
  TZkTOptions ModeCycle() const { return FMode; }

 private:
  core::String CleGroupe(core::Integer ARow, const core::String& ANom) const;
  core::Cardinal Groupe(core::Integer ARow, const core::String& ANom) const;
  core::Integer LigneH() const;
  core::Integer LigneV() const;

  TListeAbstraite& FListe;
  std::vector<std::unique_ptr<TInfoColonne>> FColonnes;  // by number − 1
  std::vector<TInfoColonne*> FAffichees, FOrdre;
  std::vector<core::Integer> FOrdreCreation;
  std::unique_ptr<core::TAssociationStringCardinal> FGroupes;
  bool FOnActualise = false;
  TZkTOptions FMode = 0;
};

}  // namespace desktop::rules

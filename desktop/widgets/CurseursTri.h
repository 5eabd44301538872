#pragma once
// The sort cursors of the skinned list and of the sorted string list: a
// picture, a label and a column, dragged along the sort panel above the
// inner string list. The lists keep no data and sort nothing: a cursor only
// says which column was chosen; the list raises SurTrierColonnes, or
// SurInverserTri when a cursor was dropped back on its own column.
//
// TListeACurseursTri holds what both lists share (the conversions between
// the panel's and the list's horizontal positions, the swap of two cursors
// and the choice of the event); each list says where it differs: the gap
// after the picture, whether the label drags, the scrolling at the panel's
// edges and the repaint after an event.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/Types.h"

namespace desktop::widgets {

class TZkTStringList;
class TListeACurseursTri;

// The number of a sort cursor, 1 or 2, and a set of them (bit n for cursor n).
using TypeTris = uint8_t;
using TypeTrisChanges = uint8_t;
constexpr TypeTrisChanges Tris(TypeTris ATri) { return static_cast<TypeTrisChanges>(1u << ATri); }
using TTrisChangesEvent = std::function<void(QWidget* Sender, TypeTrisChanges TrisChanges)>;

class TCurseurTri : public QWidget {
 public:
  // The picture is shown as it is given (fuchsia shows through).
  TCurseurTri(QWidget* APanneau, TListeACurseursTri& AListe, TypeTris ANumeroTri, const QImage& AImage);

  TypeTris NumeroTri() const { return FNumeroTri; }
  const QString& Libelle() const { return FLibelle; }
  void SetLibelle(const QString& ALibelle);
  core::Integer NumeroColonne() const { return FNumeroColonne; }
  void SetNumeroColonne(core::Integer ANumero);
  core::Integer ColonneInterdite() const { return FColonneInterdite; }
  void SetColonneInterdite(core::Integer ANumero) { FColonneInterdite = ANumero; }
  core::String NomColonne() const;
  // Empties the changed set when placed, then takes the name's column; a
  // name that no column has changes nothing.
  void SetNomColonne(const core::String& ANom);
  bool Place() const { return FNumeroColonne > 0; }
  bool Dragging() const { return FDragging; }

  // The picture, replaced when the skin recolours it.
  const QImage& ImageCurseur() const { return FImageSource; }
  void SetImageCurseur(const QImage& AImage);
  QLabel* Image() const { return FImage; }
  QLabel* Label() const { return FLabel; }
  core::Integer LargeurImage() const { return FLargeurImage; }
  core::Integer HauteurImage() const { return FHauteurImage; }
  // Over the middle of its column, in the panel's (scrolled) coordinates.
  void Positionner();
  // Picture at the left, label after it, both centred vertically.
  void Disposer();

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  core::Integer Ecart() const;
  core::Integer LargeurLibelle() const;
  core::Integer CentreDepuis(core::Integer AX) const { return AX + x() + FX0; }
  void Presser(core::Integer AX);
  void Bouger(core::Integer AX);
  void Relacher(core::Integer AX);
  void DoubleCliquer();

  TListeACurseursTri& FListe;
  QLabel* FImage;
  QLabel* FLabel;
  QImage FImageSource;
  QString FLibelle;
  TypeTris FNumeroTri;
  core::Integer FNumeroColonne = 0, FColonneInterdite = 0;
  core::Integer FLargeurImage = 0, FHauteurImage = 0;
  bool FDragging = false;
  core::Integer FX0 = 0;
};

class TListeACurseursTri {
 public:
  virtual ~TListeACurseursTri() = default;

  // What the cursors need of their list.
  virtual TZkTStringList& ListeDesTris() const = 0;
  virtual QWidget* PanneauTri() const = 0;
  // The Sender of the sort events.
  virtual QWidget* EmetteurTri() = 0;
  // Skinned: a 3-pixel gap after the picture, a label hidden while empty
  // that drags too, the drop column under the cursor's centre.
  virtual bool CurseursSkinnes() const = 0;
  // The panel's edge reached while dragging: one column left (code 0) or right (1).
  virtual void DefilerPendantGlisser(core::Word ACode) = 0;
  virtual void ApresEvenementTri() = 0;

  core::Integer NombreTris() const { return FNombreTris; }
  // Cursor 1 or 2, null until created.
  TCurseurTri* Curseur(TypeTris ATri) const { return ATri >= 1 && ATri <= 2 ? FTri[ATri - 1] : nullptr; }
  TypeTrisChanges TrisChanges() const { return FTrisChanges; }
  void SetTrisChanges(TypeTrisChanges ATris) { FTrisChanges = ATris; }
  bool Inversion() const { return FInversion; }
  void SetInversion(bool AValeur) { FInversion = AValeur; }

  // Between the panel's positions (the list's scrolled ones) and the
  // list's unscrolled ones: a position left of the first scrolling column
  // is the same in both.
  core::Integer PositionVirtuelle(core::Integer AX) const;
  core::Integer PositionVisible(core::Integer AX) const;

  // A cursor's column changed (or its picture was double-clicked): swaps
  // the cursors when one lands on the other's column, then raises the event.
  void SignalerChangementTri(TCurseurTri& ACurseur, bool ADoubleClic, core::Integer AAncienne,
                             core::Integer ANouvelle);
  // After a layout: each cursor takes its column again (a hidden column
  // sends it to a neighbour), the two never on the same one.
  void ActualiserCurseursTri();

  TTrisChangesEvent SurTrierColonnes, SurInverserTri;

 protected:
  // Before the panel that holds them.
  void LibererCurseurs();
  std::array<TCurseurTri*, 2> FTri{nullptr, nullptr};
  core::Integer FNombreTris = 0;
  TypeTrisChanges FTrisChanges = 0;
  bool FInversion = false;

 private:
  core::Integer DecalageDefilement() const;
  core::Integer FrontiereFixe() const;
};

}  // namespace desktop::widgets

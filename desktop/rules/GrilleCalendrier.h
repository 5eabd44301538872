#pragma once
// What the month calendar and the date edit compute without a toolkit: the
// six-week grid of a month, the months a bounded year offers, month and year
// steps, the forbidden dates shared by both controls, the day under a point,
// and the keystroke test of a typed date. Dates are the house date-time
// (days from 1899-12-30, the day being its integer part); weekdays are
// 0 = Sunday .. 6 = Saturday; names come from the fixed French locale.
#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/ObjetInterfacable.h"
#include "core/Tableaux.h"
#include "core/Types.h"

namespace desktop::rules {

using core::Integer;
using core::TDateTime;

inline constexpr int kAnneeMinCalendrier = 1761, kAnneeMaxCalendrier = 9999;

int NombreJoursMois(int AAnnee, int AMois);
// The whole day of a date (its time of day dropped).
inline TDateTime JourEntier(TDateTime ADate) { return static_cast<TDateTime>(static_cast<long long>(ADate)); }
// The current date and time of the injected clock.
TDateTime Maintenant();

// Long month name ("janvier") and short weekday name ("lun.").
core::String NomLongMois(int AMois);
core::String NomCourtJour(int AJourSemaine);

// The day number (of ADate's month, possibly 0 or below) shown in the
// grid's first cell: 1 when the month starts on APremierJourSemaine, -5
// when it starts the day before (its 1st then in the seventh cell).
int PremierJourGrille(TDateTime ADate, int APremierJourSemaine);
struct TCelluleCalendrier {
  TDateTime Date;
  bool DansMois;
};
// The date of day number N of ADate's month (N may leave the month).
TCelluleCalendrier DateDeCellule(TDateTime ADate, int N);

// The months offered for ADate's year between the bounds (0: none), in
// order, the remaining slots 0.
using TListeMois = std::array<int, 12>;
TListeMois ListeMois(TDateTime ADate, TDateTime ADateMin, TDateTime ADateMax);
// The position of AMois among the offered months; before the first offered
// one: 0, after the last: the last position.
int PositionMois(const TListeMois& AListe, int AMois);
// The month moved by N (wrapped once, same year), the day cut to the
// month's length; the result is a whole day.
TDateTime DecalerMois(TDateTime ADate, int N);
// The year moved by N, the day cut to the month's length; none outside
// 1761..9999.
std::optional<TDateTime> DecalerAnnee(TDateTime ADate, int N);
// ADate brought within the bounds that are not 0.
TDateTime BornerDate(TDateTime ADate, TDateTime ADateMin, TDateTime ADateMax);

// The forbidden dates of a calendar or a date edit. The day list is either
// the holder's own (created on first addition, sorted, without duplicates)
// or one given to it, which it does not own.
class TDatesInterdites {
 public:
  std::bitset<7> JoursInterdits;
  TDateTime DateMin = 0, DateMax = 0;

  core::TArrayOfDateTime* DateInterdites() const { return FListe; }
  bool ListePropre() const { return FPropre != nullptr; }
  // Destroys an owned list; AListe (or none) becomes the list, not owned.
  void SetDateInterdites(core::TArrayOfDateTime* AListe);
  // The list, created (and owned) when there is none.
  core::TArrayOfDateTime& Liste();

  void AjouterJourInterdit(TDateTime ADate);
  // Every whole day from start to end, both included; none when the start
  // is after the end.
  void AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin);
  void AjouterJoursInterdits(const core::TArrayOfDateTime& AArrayJours);
  void AjouterJourSemaineInterdit(int AJour) { JoursInterdits.set(static_cast<size_t>(AJour % 7)); }
  bool EstDateInterdite(TDateTime ADate) const;

 private:
  std::unique_ptr<core::TArrayOfDateTime> FPropre;
  core::TArrayOfDateTime* FListe = nullptr;
};

// How a marked day is drawn; FontStyles are platform::fsBold and the rest.
struct TypeStyleDateMarquees {
  core::Byte FontStyles = 0;
  Integer FontCouleur = 0;
  Integer CouleurBordure = 0;
  core::Word LargeurBordure = 1;
  friend bool operator==(const TypeStyleDateMarquees&, const TypeStyleDateMarquees&) = default;
};
// Whole day (as an integer) to its style.
using TDictionnaireDatesMarquees = std::unordered_map<long long, TypeStyleDateMarquees>;

// Forbidden dates of a date field or a calendar, as a customisation
// declares them. The widgets that answer it are not counted: AddRef and
// Release answer 1.
struct ICalendrierInterdictions : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{8ED1C7BE-EA83-47CD-B60F-952B7C235967}");
  virtual void AjouterJourInterdit(TDateTime ADate) = 0;
  virtual void AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin) = 0;
  virtual void AjouterJoursInterdits(const core::TArrayOfDateTime& AArrayJours) = 0;
  virtual void SetDateInterdites(core::TArrayOfDateTime* AListe) = 0;
  virtual void SetDateMin(TDateTime ADate) = 0;
  virtual void SetDateMax(TDateTime ADate) = 0;
  virtual void AjouterJourSemaineInterdit(int AJourInterdit) = 0;
};

// What a form supplies to mark days and adjust a calendar.
struct IPersonnalisationCalendrier : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{1FA92DA2-BDFF-4448-9CE2-A1A3DE819E3C}");
  virtual void InitialiserInterdictions(ICalendrierInterdictions* AInterdictions) = 0;
  // One entry per day to mark between the two dates, both included.
  virtual void RemplirDatesMarquees(TDictionnaireDatesMarquees& ADictionnaire,
                                    const TypeStyleDateMarquees& AStyleDefaut, TDateTime ADateDebut,
                                    TDateTime ADateFin) = 0;
  virtual void AjusterAffichage(Integer& AWidth, Integer& AHeight, bool& AQuadrillage, bool& AGriseJourPasse) = 0;
};

// The drawn grid of a calendar: R is the client rectangle (right and
// bottom exclusive), BevelTop the line under the day names.
struct TGrilleCalendrier {
  Integer Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  Integer BevelTop = 0, CellW = 0, CellH = 0;
  int PremierJour = 1;  // PremierJourGrille of the shown month
  TDateTime Date = 0;   // a date of the shown month

  // The painted cell of row j (1..6) and column i (0..6): left, bottom.
  Integer GaucheCellule(int i) const { return Gauche + 2 + i * CellW; }
  Integer BasCellule(int j) const { return BevelTop + 3 + j * CellH; }
  // The day under a point: none outside R, on the day names or the margins.
  std::optional<TDateTime> DateSousPoint(Integer X, Integer Y) const;
};

// The keystroke test of a date field: ATexte is the text the key would
// leave, blanks standing for positions not typed yet. AModele is the short
// date format applied to 31 December 9999.
struct TModeleDate {
  explicit TModeleDate(core::StringView AModele = u"31/12/9999", char16_t ASeparateur = u'/');
  char16_t Separateur;
  bool Numerique;       // the template holds only digits and separators
  bool MoisEnLettres;   // a component of the template is a month name
  int PosJour = 0, PosMois = 0, PosAnnee = 0;
  int MaxJour = 31, MaxMois = 12, MaxAnnee = 9999;
};
// The fixed French format, dd/mm/yyyy.
const TModeleDate& ModeleDateFrancais();
// A complete text must be an existing date that is not forbidden; a text
// still holding blanks passes while each component is valid or can still
// become valid (a lone first day digit above 3, or month digit above 1,
// cannot), and fails once a fully typed component is not valid.
bool EstTexteDateValide(core::StringView ATexte, const TDatesInterdites& AInterdictions,
                        const TModeleDate& AModele = ModeleDateFrancais());
// An edit mask of the original ("!99/99/0000;1;_": '0' a digit to type,
// '9' a digit that may stay blank, '!' and the fields after ';' only
// changing how the text is kept) as a Qt input mask, whose '9' and '0'
// mean the other way round; blanks stay spaces.
core::String MasqueSaisieQt(core::StringView AMasque);
// dd/mm/yyyy of a date.
core::String TexteDate(TDateTime ADate);
// The date of a complete, valid dd/mm/yyyy text.
std::optional<TDateTime> LireTexteDate(core::StringView ATexte);

}  // namespace desktop::rules

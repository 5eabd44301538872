#pragma once
// Week domains: sets of school weeks 1..52.
//
// TypeDomaine is 8 bytes, and this is its binary form in files and on the
// wire (one little-endian Int64):
//   bytes 0..6  FSemaines  week w is bit w mod 8 of byte w div 8 (w = 1..52)
//   byte  7     FEmpty     carried along; every routine here leaves it 0
// Read as a 64-bit integer (the image), week w is bit w. Bit 0 and bits
// 53..55 hold no week: combining routines clear them, scans from the start
// look at 1..55 and scans from the end at 52 down to 1.
#include <vector>

#include "core/DescriptionTypes.h"
#include "core/Ensemble.h"
#include "core/Types.h"

namespace core {

using TypeIntervalleDomaineHebdomadaire = Byte;  // 1..52
using TypeDomaineHebdomadaire = TEnsemble<TypeIntervalleDomaineHebdomadaire, 1, 52>;
using TypeIntervalleDomaineMensuel = Byte;  // month ranks 1..13
using TypeDomaineMensuel = TEnsemble<TypeIntervalleDomaineMensuel, 1, 13>;
using TypeIntervalleDomaineJours = Byte;  // 1..31
using TypeDomaineJours = TEnsemble<TypeIntervalleDomaineJours, 1, 31>;

struct TypeDomaine {
  Byte FSemaines[7] = {};
  Byte FEmpty = 0;

  static constexpr UInt64 kMasque = 0x001FFFFFFFFFFFFEull;  // weeks 1..52

  static TypeDomaine Vide() { return {}; }
  static TypeDomaine Plein() { return DepuisImage(kMasque); }
  // The 8 bytes as a little-endian 64-bit value, and back.
  UInt64 Image() const;
  static TypeDomaine DepuisImage(UInt64 AImage);
  UInt64 ImageMasquee() const { return Image() & kMasque; }

  bool Contient(Integer ASemaine) const {
    return ASemaine >= 0 && ASemaine <= 55 && ((FSemaines[ASemaine / 8] >> (ASemaine % 8)) & 1);
  }
  bool EstVide() const { return ImageMasquee() == 0; }

  static bool Different(const TypeDomaine& A, const TypeDomaine& B) { return A.ImageMasquee() != B.ImageMasquee(); }
  // The two sets share a week among 1..52 (the bits that hold no week never count).
  static bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B) {
    return (A.Image() & B.Image() & kMasque) != 0;
  }
  static void Copier(TypeDomaine& ADestination, const TypeDomaine& ASource);
  static void Affecter(TypeDomaine& ADestination, const TypeDomaine& ASource);
  void Inclure(Integer ASemaine);                  // ignored above 55
  void Exclure(Integer ASemaine);
  void InclurePlage(Integer ADebut, Integer AFin);  // weeks 1..52 only
  Integer NombreSemaines() const;
  Integer PremiereSemaine() const;
  // "[1..5,7]"; "[]" when empty.
  String VersChaine() const;
  // Reads the bracketed text; false when invalid (weeks read before the
  // fault stay in the result).
  bool DepuisChaine(StringView AChaine);

  TypeDomaineHebdomadaire Semaines() const;
  static TypeDomaine DepuisSemaines(const TypeDomaineHebdomadaire& ASemaines);

  // Byte for byte, FEmpty included.
  friend bool operator==(const TypeDomaine& a, const TypeDomaine& b) { return a.Image() == b.Image(); }
};
static_assert(sizeof(TypeDomaine) == 8, "week domain layout");

using TDomaineDynArray = std::vector<TypeDomaine>;

// The order indexes use: sign of the difference of the masked images, so a
// domain holding a later week that the other lacks comes after it.
int ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B);
// At the lowest differing week: -1 when A holds it, 1 when B does.
int ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B);

class TComparerDomaine {
 public:
  static int ComparerDomaines(const void* A, const void* B);
  static int ComparerDomainesCompat(const void* A, const void* B);
  static TComparateur_ GetComparateur() { return &ComparerDomaines; }
};

// Writes the 8 bytes as one Int64 (WriteInt64) and reads them back.
class TSerializerDomaine {
 public:
  static Integer SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormatter);
  static TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
};

// The bracketed text; reading from text is not offered.
class TStringReprDomaine {
 public:
  static String ToStringRepr(const void* AValeur);
  static bool FromStrinRepr(void* AValeur, const String& ATexte);
  static const TStringReprDecl Decl;
};

// The description with its comparer, serializer and text form.
const TDescriptionType& QuorvelDescriptionDe(TypeDomaine*);

class TMethodesDomaine {
 public:
  static bool EstContinu(const TypeDomaine& ADomaine);
  static void RendreContinu(TypeDomaine& ADomaine);
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
  static void SupprimerLesSemaines(Integer ADebut, Integer AFin, TypeDomaine& ADomaine);
  static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
  static Integer ChercherLaPremiereSemaine(const TypeDomaine& ADomaine);
  static Integer ChercherLaDerniereSemaine(const TypeDomaine& ADomaine);
  static Integer ChercherLaIemeSemaine(const TypeDomaine& ADomaine, Integer AIeme);
  static Integer CompterSemaines(const TypeDomaine& ADomaine);
  static Integer RangSemaine(Integer ASemaine, const TypeDomaine& ADomaine);
  static bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
  static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, Integer ANombreSemaines);
  // The first run of consecutive weeks, and whether the domain is just that run.
  static void Decomposer(const TypeDomaine& ADomaine, Integer& ADebut, Integer& AFin, bool& AEstComplet);
  static void Decomposer(const TypeDomaine& ADomaine, Integer& ADebut, Integer& AFin);
  static bool Etendre(Integer ANombreSemainesAvant, Integer ANombreSemainesApres, const TypeDomaine& ADomaine,
                      TypeDomaine& ADomaineEtendu);
  static void EstEnQuinzaine(const TypeDomaine& ADomaine, Integer& ADebut, Integer& AFin, bool& AEstEnQuinzaine);
  static void Alterner(bool AOnAllume, bool AAuDebut, Integer ANombre, Integer ASur, TypeDomaine& ADomaine);
  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit, bool ADateComprise);
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
  // Bracketed text of a set given by its bytes, over elements 1..APlusGrand.
  static String TraceDebug(const Byte* AEnsemble, Integer APlusGrand);
  static String ToStringWithoutBracket(const TypeDomaine& AValeur);
  static TypeDomaine CreerDepuisString(StringView AValeur);
  static String ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate);
  // Never raises: a bad text, or a bound outside 1..53, gives the empty domain.
  static TypeDomaine CreerDepuisStrDomaine(StringView AValeur, bool ACalendaire, TDateTime APremiereDate);
  static String ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                    bool AAvecSemainesCalendaires);

  // Dated texts; AFormatDate such as "du jj dd mmmm yyyy", "entrele dd/mm/yy", "tiret dd mmm fyy".
  static String ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                         TDateTime ADateMin, Integer AIndJourSemDeb, StringView AFormatDate);
  static String ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                          TDateTime ADateMax, Integer AIndJourSemDeb, Integer AIndJourSemFin, StringView AFormatDate);
  static String ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                           TDateTime ADateMax, Integer AIndJourSemDeb, Integer AIndJourSemFin, StringView AFormatDate);
  static String ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                         TDateTime ADateMin, TDateTime ADateMax, Integer AIndJourSemDeb,
                                         Integer AIndJourSemFin, StringView AFormatDate, StringView ASeparateur);

  static TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine, TDateTime APremiereDate);
  static TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& ADomaine,
                                                                             TDateTime APremiereDate,
                                                                             bool ASurSelection);
  static TypeDomaine DomaineMensuelEnDomaineHebdomadaire(const TypeDomaineMensuel& ADomaine, TDateTime APremiereDate);
  static TypeDomaine SemainesDuMois(Integer AMois, TDateTime APremiereDate);
  static Integer ChercherLePremierMois(const TypeDomaineMensuel& ADomaine);
  static Integer ChercherLeDernierMois(const TypeDomaineMensuel& ADomaine);
  static Integer CompterMois(const TypeDomaineMensuel& ADomaine);
  static Int64 DomaineEnInt64(const TypeDomaine& ADomaine) { return static_cast<Int64>(ADomaine.Image()); }
  static TypeDomaine Int64EnDomaine(Int64 AValeur) { return TypeDomaine::DepuisImage(static_cast<UInt64>(AValeur)); }
  static Cardinal TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(Cardinal AValeur);
};

}  // namespace core

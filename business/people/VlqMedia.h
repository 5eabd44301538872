#pragma once
// Follow-up media of the current base: lookups by label and direction, the
// lists of each direction, and the kinds the system handles itself. A kind
// is recognised by a label equal to the translated text of its key
// (model::schoollife::kClesMedias), read at each call, so that a change of
// language follows the new texts.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_Media.h"

namespace business::people {

using model::schoollife::TypeMedia;

class TMedia {
 public:
  TMedia() = delete;
  // The medium of the record's direction whose label equals the record's
  // (trimmed, ignoring case and accents): only the first row at or after
  // the record in the (label, direction) index is compared. 0 when none.
  static Cardinal GetArticleNumero(const TypeMedia& AMedia);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeMedia& AMedia);
  static bool Existe(const TypeMedia& AMedia);
  // The sending, respectively receiving, media in (label, direction) order.
  static TCardinalDynArray GetTableauArticlesEnvoi();
  static TCardinalDynArray GetTableauArticlesReception();
  // Empty for a missing row.
  static String StrLibelle(Cardinal ANumero);
};

// The kind tests compare the label, trimmed, ignoring case and accents;
// a missing row is of no kind and sends nothing.
class TGestionMedia {
 public:
  TGestionMedia() = delete;
  static bool EstUnEnvoi(const TypeMedia& AMedia) { return AMedia.Envoi; }
  static bool EstUnEnvoi(Cardinal ANumero);
  static bool EstDeTypeTelephone(const TypeMedia& AMedia);
  static bool EstDeTypeTelephone(Cardinal ANumero);
  static bool EstDeTypeCourrier(const TypeMedia& AMedia);
  static bool EstDeTypeCourrier(Cardinal ANumero);
  static bool EstDeTypeFax(const TypeMedia& AMedia);
  static bool EstDeTypeFax(Cardinal ANumero);
  static bool EstDeTypeMail(const TypeMedia& AMedia);
  static bool EstDeTypeMail(Cardinal ANumero);
  static bool EstDeTypeEntretien(const TypeMedia& AMedia);
  static bool EstDeTypeEntretien(Cardinal ANumero);
  static bool EstDeTypeSMS(const TypeMedia& AMedia);
  static bool EstDeTypeSMS(Cardinal ANumero);
  // The first sending medium of the kind, in GetTableauArticlesEnvoi's
  // order; 0 when none.
  static Cardinal GetNumeroEnvoiCourrier();
  static Cardinal GetNumeroEnvoiSMS();
};

// Every medium in creation order, each made current in turn.
bool ParcourirMedias(const TRappelParcours& ARappel);
// The first medium, in creation order and whatever its direction, whose
// label is exactly (case included, untrimmed) the translated text of
// "VlqActionDeSuiviSMS"; 0 when none.
Cardinal NumeroMediaSMS();

}  // namespace business::people

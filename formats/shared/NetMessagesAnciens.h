#pragma once
// What the layouts of the message tables (letter templates, sent letters,
// text messages) share: the template tables' reader over their rules, the
// older layouts' enumerations, the maps that turn them into the current
// ones, and the external-file records made while reading them.
#include <type_traits>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/Type_Message.h"
#include "objectdb/BaseXi.h"

namespace formats::shared {

// A layout of a template table (letters, text messages), common to the
// products: read by its rules, then given with the in-memory base to
// AApres when one is named, and written by them for the current layout
// (Ecrit); bases of this product before 11 may be multi-file (AEnteteQdr).
// An old layout that stores codes the row lacks is read into Lue, the row
// with them, and the row is left as it was when that read fails (dropped).
template <class Row, class Stored, bool AEnteteQdr = false, bool Ecrit = false, auto AApres = nullptr, class Lue = Row>
class TNetModeleMessage : public TNetXiCommunProduitsMonoFichier<Row, Stored, AEnteteQdr> {
  using TBase = TNetXiCommunProduitsMonoFichier<Row, Stored, AEnteteQdr>;

 public:
  using TBase::TBase;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, Row& X, TypeNetCommande) override {
    if constexpr (std::is_same_v<Lue, Row>) {
      TRef<core::IErreur> erreur = LireDisposition(*this, N, X);
      if constexpr (!std::is_null_pointer_v<decltype(AApres)>) AApres(this->FBaseXi, X);
      return erreur;
    } else {
      Lue lu;
      static_cast<Row&>(lu) = X;
      if (TRef<core::IErreur> erreur = LireDisposition(*this, N, lu)) return erreur;
      AApres(this->FBaseXi, lu);
      X = std::move(static_cast<Row&>(lu));
      return {};
    }
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const Row& X, Stored& N, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override {
    if constexpr (Ecrit)
      return EcrireDisposition(*this, X, N);
    else
      return TBase::SerialiserArticle(X, N, ACommande, ANumero);
  }
};

// An enumeration's stored ordinal.
template <class E>
Integer Ord(E AValeur) {
  return static_cast<Integer>(AValeur);
}
// The options set (as its Cardinal) of an option value in the old coding;
// OptionsZKTAvant1700 reads so the options the timetabling product stored
// before 17.0.0.0.
Cardinal OptionsAnciennes(Integer AValeur);
Cardinal OptionsZKTAvant1700(const TNetXiQdr&, Integer AValeur, TRef<core::IErreur>&);
// A template table's layout of the timetabling product before 17.0.0.0:
// the next one, but for its options (field Options), an Integer in the old
// coding.
template <class Suivante, Integer Taille, class Options>
using TAvantOptionsZKT17 = TAvant<
    Suivante, Taille,
    TRetype<typename Options::template TAvec<Integer, TLecturePar<typename Options::TNom, &OptionsZKTAvant1700>>>>;
// The options of an old template for that recipient: family recipients see
// it in the students' space too.
Cardinal OptionsDuDestinataire(model::shared::TypeGenreIndividuMessage ADestinataire);

// The older layouts' codes are bytes, read through the maps below:
// TypeGenreModeleCourrierZKT, a timetabling template's kind (0-7, in the
// order of CategorieDepuisGenreModeleZKT's categories);
// TypeGenreDestinataireCourrier, a timetabling recipient (0 teacher, 1
// guardian, 2 student); TypeGenreModeleCourrierVLQ, this product's kind
// (0-10 those of TypeCategorieMessage, then as CorrespondanceModeleVLQ
// lists them), of which 11 is the teachers'.
inline constexpr core::Byte kModeleCourrierVLQProfesseur = 11;

// The maps take the stored byte: a value past the type's last reads as the
// maps say ("any other value").
model::shared::TypeCategorieMessage CategorieDepuisGenreModeleZKT(core::Byte AValeur);
core::Byte GenreModeleZKTDepuisAvant1500(core::Byte AValeur);
model::shared::TypeGenreIndividuMessage GenreIndividuDepuisDestinataireZKT(core::Byte AValeur);

// The category and recipient of an old template kind of this product; the
// teachers' kind (11) gives CM_Divers here, the caller makes it the
// password category for the password template.
struct TCorrespondanceModeleVLQ {
  model::shared::TypeCategorieMessage Categorie;
  model::shared::TypeGenreIndividuMessage Destinataire;
};
TCorrespondanceModeleVLQ CorrespondanceModeleVLQ(core::Byte AValeur);

// An external-file record of that name and kind (size 0, no checksum) made
// through the base's external-files service; 0 without the service or when
// it raises.
core::Cardinal CreerEnregistrementFichierExterneLecture(const objectdb::TBaseXi* ABaseXi, const core::String& ANom,
                                                        core::Cardinal AGenre);

}  // namespace formats::shared

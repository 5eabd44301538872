#pragma once
// Sent text messages, in the layer common to the products: one row per
// message with the gateway's answer, its template an SMS template or 0. The
// gateway's identifier is unique. Kinds of people are plain integers here;
// the shared layer's subclass (TXiSMSEnvoyeQDR) ties them to the tables of
// people.
#include "model/shared/TableCP_SMSType.h"
#include "model/shared/Type_SMSEnvoye.h"

namespace model::shared {

class TXiSMSEnvoye_Base : public TXiConvention<TypeSMSEnvoye> {
 public:
  explicit TXiSMSEnvoye_Base(TXiSMSType* ATableSMSType) : FTableSMSType(ATableSMSType) {}
  void InitialiserReferencement() override;

  // 0 when none.
  Cardinal NumeroArticleDeJQSMID(const String& AJQSMID) {
    return NumeroArticleDe(FIndexParJQSMID, &TypeSMSEnvoye::JQSMID, AJQSMID);
  }
  // In number order.
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) const;
  TIndex IndexParJQSMID() const { return FIndexParJQSMID; }
  TIndex IndexParDateEnvoi() const { return FIndexParDateEnvoi; }
  TIndex IndexParCodeStatutEtErreur() const { return FIndexParCodeStatutEtErreur; }
  TIndex IndexParGenreDestinataireEtDateEnvoi() const { return FIndexParGenreDestinataireEtDateEnvoi; }
  TIndex IndexParGenreDestinataireEtDestinataire() const { return FIndexParGenreDestinataireEtDestinataire; }
  TIndex IndexParProduitEnvoyeurEtDateEnvoi() const { return FIndexParProduitEnvoyeurEtDateEnvoi; }

 protected:
  TXiSMSType* FTableSMSType;  // not owned
  TIndex FIndexParJQSMID = CreerIndexSuivant(Unique, {u"JQSMID"});                            // 2
  TIndex FIndexParDateEnvoi = CreerIndexSuivant(NonUnique, {u"DateEnvoi"});                   // 3
  TIndex FIndexParCodeStatutEtErreur = CreerIndexSuivant(NonUnique, {u"CodeStatut", u"Erreur"});  // 4
  TIndex FIndexParGenreDestinataireEtDateEnvoi =
      CreerIndexSuivant(NonUnique, {u"_GenreDestinataire", u"DateEnvoi"});  // 5
  TIndex FIndexParGenreDestinataireEtDestinataire =
      CreerIndexSuivant(NonUnique, {u"_GenreDestinataire", u"NumeroDestinataire"});  // 6
  TIndex FIndexParProduitEnvoyeurEtDateEnvoi =
      CreerIndexSuivant(NonUnique, &ComparerParProduitEtDate<TypeSMSEnvoye>);  // 7
};

class TXiSMSEnvoye : public TXiSMSEnvoye_Base {
 public:
  using TXiSMSEnvoye_Base::TXiSMSEnvoye_Base;
  // The messages the gateway did not report as received (status not 0), in number order.
  TCardinalDynArray NumerosArticlesNonRecus() const;

 protected:
  // Sent to / about that person of that kind, ascending.
  TCardinalDynArray NumerosArticlesParDestinataire(Cardinal ANumero, Integer AGenre) {
    TypeSMSEnvoye cle{};
    cle._GenreDestinataire = AGenre;
    cle.NumeroDestinataire = ANumero;
    // Ties of the index are in number order: the walk's answer, found faster.
    return FIndexParGenreDestinataireEtDestinataire->TrouverNumeros(cle, 2);
  }
  TCardinalDynArray NumerosArticlesParCible(Cardinal ANumero, Integer AGenre) const;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSMSEnvoye);

#pragma once
// NIVEAU and CLASSEPREV: school levels and the planned classes of the next
// year. Both current layouts hold strings and travel field by field; a
// planned class refers to its level by ident (zero allowed). A level that
// comes with a deletion command is neither converted nor written. The
// older layouts of both products are selected by the rules below and not
// read yet. CLASSEPREV exists only in the bases of the timetabling product
// and of this one.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_Niveau.h"

namespace formats::shared {

using model::shared::TypeClassePrev;
using model::shared::TypeNiveau;
using model::shared::TXiClassePrev;
using model::shared::TXiNiveau;

struct TypeNetNiveau {
  static constexpr Integer kTailleDeclaree = 17;
  Cardinal Ident = 0;
  String Libelle;
  Cardinal OrigineCreation = 0;  // the origin in its low byte
  String TexteInformatif;
  bool PublierTexteInformatif = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetNiveau, Ident, Libelle, OrigineCreation, TexteInformatif, PublierTexteInformatif)
QUORVEL_TAILLE_DECLAREE(TypeNetNiveau, 17, &TypeNetNiveau::Ident, &TypeNetNiveau::Libelle,
                        &TypeNetNiveau::OrigineCreation, &TypeNetNiveau::TexteInformatif,
                        &TypeNetNiveau::PublierTexteInformatif);

class TNetNiveau : public TNetXiQdrType<TypeNiveau, TypeNetNiveau> {
  QUORVEL_CLASSE(TNetNiveau, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetNiveau& ANet, TypeNiveau& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeNiveau& AXi, TypeNetNiveau& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

// The seven built-in levels: by origin, else by label (the row then takes
// the origin, also in a search-only load), else created unless searching.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

const std::vector<TRegleFormatQdr>& ReglesFormatNiveau();
objectdb::TNetXi* InstancierNiveau(TNetBaseQdr& ANetBase);

struct TypeNetClassePrev {
  static constexpr Integer kTailleDeclaree = 12;
  Cardinal Ident = 0;
  String Nom;
  Cardinal IdentNiveau = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetClassePrev, Ident, Nom, IdentNiveau)
QUORVEL_TAILLE_DECLAREE(TypeNetClassePrev, 12, &TypeNetClassePrev::Ident, &TypeNetClassePrev::Nom,
                        &TypeNetClassePrev::IdentNiveau);

class TNetClassePrev : public TNetXiQdrType<TypeClassePrev, TypeNetClassePrev> {
  QUORVEL_CLASSE(TNetClassePrev, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetClassePrev& ANet, TypeClassePrev& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeClassePrev& AXi, TypeNetClassePrev& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

// The empty planned class: found by its empty name, else created unless
// searching; the table keeps its number (0 when there is none).
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticleVide(bool AChercherSeulement) override;
};

const std::vector<TRegleFormatQdr>& ReglesFormatClassePrev();
objectdb::TNetXi* InstancierClassePrev(TNetBaseQdr& ANetBase);

}  // namespace formats::shared

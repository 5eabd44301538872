// The guidance models' defaults and built-in ranks.
#include "model/schoollife/TableVlq_ModeleOrientation.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeModeleOrientation);

namespace model::schoollife {

const TypeTableauLargeurColonnesOrientation& LargeursColonnesOrientationParDefaut() {
  // One row per column in enumeration order; 640x480, 800x600, 1024x768,
  // 1152x864, 1280x1024, 1600x1200, other 1, other 2, export, print.
  static const TypeTableauLargeurColonnesOrientation kLargeurs{{
      {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}},  // level
      {{60, 60, 80, 112, 112, 112, 112, 112, 112, 112}},  // class
      {{80, 80, 80, 82, 82, 82, 82, 82, 82, 82}},         // kind of move
      {{60, 60, 80, 112, 112, 112, 112, 112, 112, 112}},  // path
      {{60, 60, 80, 112, 112, 112, 112, 112, 112, 112}},  // specialty
      {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}},  // student
      {{30, 30, 30, 40, 40, 40, 40, 40, 40, 40}},         // sex
      {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}},  // school of origin
      {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}},  // area
      {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}},  // business sector
      {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}},  // socio-professional category
      {{80, 80, 80, 100, 100, 100, 100, 100, 100, 100}},  // options
      {{85, 85, 85, 50, 50, 50, 50, 50, 50, 50}},         // cycle
      {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}},  // school
      {{40, 40, 50, 60, 60, 60, 60, 60, 60, 60}},         // origin
  }};
  return kLargeurs;
}

const char16_t* CleModeleOrientationPreExistant(TypeModeleOrientationPreExistant AModele) {
  switch (AModele) {
    case TypeModeleOrientationPreExistant::MOP_CSP:
      return u"VlqModeleOrientationCSP";
    case TypeModeleOrientationPreExistant::MOP_Secteur:
      return u"VlqModeleOrientationSecteur";
    case TypeModeleOrientationPreExistant::MOP_Standard:
      break;
  }
  return u"VlqModeleOrientationStandard";
}

const TypeTableauRangColonnesOrientation& RangsModeleOrientationPreExistant(TypeModeleOrientationPreExistant AModele) {
  static const TypeTableauRangColonnesOrientation kStandard{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
  static const TypeTableauRangColonnesOrientation kCSP{{5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15}};
  static const TypeTableauRangColonnesOrientation kSecteur{{6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15}};
  switch (AModele) {
    case TypeModeleOrientationPreExistant::MOP_CSP:
      return kCSP;
    case TypeModeleOrientationPreExistant::MOP_Secteur:
      return kSecteur;
    case TypeModeleOrientationPreExistant::MOP_Standard:
      break;
  }
  return kStandard;
}

void TXiModeleOrientation::InitialiserArticle(TypeModeleOrientation& AModele) {
  ViderArticle(AModele);
  const auto& largeurs = LargeursColonnesOrientationParDefaut();
  for (size_t c = 0; c < TypeTableauRangColonnesOrientation::kNombre; ++c) {
    AModele.TabRangCol.Elements[c] = static_cast<Cardinal>(c + 1);
    AModele.TabVisibleCol.Elements[c] = true;
    AModele.TabLargeurCol.Elements[c] = largeurs.Elements[c];
  }
}

TypeModeleOrientation TXiModeleOrientation::ArticlePreExistant(TypeModeleOrientationPreExistant AModele,
                                                               const core::String& ALibelle) {
  TypeModeleOrientation m;
  InitialiserArticle(m);
  m.Libelle = ALibelle;
  m.TabRangCol = RangsModeleOrientationPreExistant(AModele);
  return m;
}

}  // namespace model::schoollife

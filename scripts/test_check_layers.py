#!/usr/bin/env python3
"""Tests of check_layers.py on a tiny made-up tree (run by CTest as source.LayerOrderSelfTest)."""
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, path, *includes):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            for inc in includes:
                f.write(f"#include {inc}\n")
            f.write("int x;\n")

    def run_check(self):
        out = io.StringIO()
        problems = check_layers.check(self.root, ["src", "packages"], out=out)
        return problems, out.getvalue()

    def clean_tree(self):
        self.write("src/common/log/logger.h", "<QString>")
        self.write("src/common/core/clock.h", '"common/log/logger.h"')
        self.write("src/common/utils/validator.cpp", '"generated/s.h"', '"common/core/clock.h"')
        self.write("src/data/models/catalog/product.h", '"data/local/box/box_store.h"')
        self.write("src/data/local/box/box_store.h", '"common/core/clock.h"')
        self.write("src/data/local/manager/data_manager.h", '"data/models/catalog/product.h"')
        self.write("packages/ui_core/widgets/picker.h", '"common/utils/validator.h"')
        self.write("src/presentation/features/cart/cart.cpp", '"ui_core/widgets/picker.h"',
                   '"presentation/features/cart/cart.h"', '"shell/routes/routes.h"')
        self.write("src/shell/routes/routes.h", '"data/local/manager/data_manager.h"')
        self.write("src/app/di/injection.cpp", '"presentation/features/cart/cart.h"', "<nlohmann/json.hpp>")
        # The presentation's layers, each including those below it.
        self.write("src/presentation/kit/kit_types.h", '"ui_core/widgets/picker.h"', '"shell/routes/routes.h"')
        self.write("src/presentation/common/user/session.h", '"presentation/kit/kit_types.h"')
        self.write("src/presentation/widgets/dialogs/dialog_center.h", '"presentation/common/user/session.h"',
                   '"presentation/mixins/loading_overlay.h"')
        self.write("src/presentation/app/app_root.h", '"presentation/widgets/dialogs/dialog_center.h"')
        self.write("src/presentation/features/cart/cart_view.cpp", '"presentation/app/app_root.h"')

    def test_a_tree_in_order_passes(self):
        self.clean_tree()
        problems, out = self.run_check()
        self.assertEqual(problems, 0, out)

    def test_each_include_against_the_order_is_reported(self):
        self.clean_tree()
        cases = [
            # (file, include, words the report must carry)
            ("src/common/network/bridge.cpp", '"data/local/manager/data_manager.h"', "common/network"),
            ("src/common/core/uses_log_only.cpp", '"common/utils/validator.h"', "common/core must not include common/utils"),
            ("src/data/local/box/box_reader.cpp", '"data/models/catalog/product.h"', "data/local/box must not include data/models"),
            ("src/common/utils/kit.cpp", '"ui_core/widgets/picker.h"', "must not include packages"),
            ("src/presentation/features/payment/pay.cpp", '"presentation/features/cart/cart.h"', "side by side"),
            ("src/shell/routes/route_args.h", '"presentation/features/cart/cart.h"', "shell must not include features"),
            ("src/presentation/common/user/user.h", '"app/di/injection.h"', "presentation/shared must not include app"),
            ("src/presentation/kit/kit_panel.cpp", '"presentation/common/user/user.h"',
             "presentation/kit must not include presentation/shared"),
            ("src/presentation/common/order/question.cpp", '"presentation/widgets/dialogs/dialog_center.h"',
             "presentation/shared must not include presentation/widgets"),
            ("src/presentation/mixins/overlay.cpp", '"presentation/app/app_root_hooks.h"',
             "presentation/shared must not include presentation/app"),
            ("src/presentation/widgets/dialogs/dialog.cpp", '"presentation/app/app_root.h"',
             "presentation/widgets must not include presentation/app"),
            ("src/data/models/order/order.cpp", '"generated/s.h"', "without the message catalogue"),
        ]
        for path, include, words in cases:
            self.write(path, include)
        problems, out = self.run_check()
        self.assertEqual(problems, len(cases), out)
        for path, include, words in cases:
            line = next((l for l in out.splitlines() if l.startswith(path + ":")), "")
            self.assertIn(include.strip('"'), line, out)
            self.assertIn(words, line, out)

    def area_tree(self):
        feature = "src/presentation/features/stock"
        self.areas = [(feature, ["common"], ["shell"]), ("src/data/repositories/stock", [], [])]
        self.write(f"{feature}/stock_module.cpp", '"presentation/features/stock/shell/stock_di.h"')
        self.write(f"{feature}/shell/stock_di.cpp", '"presentation/features/stock/audit/audit_cubit.h"',
                   '"presentation/features/stock/common/picker.h"', '"presentation/features/stock/stock_module.h"')
        self.write(f"{feature}/common/picker.cpp", '"presentation/features/stock/common/picker.h"',
                   '"presentation/features/stock/stock_module.h"')
        self.write(f"{feature}/audit/sub/audit_view_model.cpp", '"presentation/features/stock/audit/audit_cubit.h"',
                   '"presentation/features/stock/common/picker.h"', '"presentation/features/stock/shell/navigator.h"',
                   '"presentation/features/stock/stock_module.h"', '"data/repositories/stock/audit/audit_repository.h"')
        self.write("src/data/repositories/stock/audit/audit_repository.cpp",
                   '"data/repositories/stock/audit/audit_repository.h"')

    def run_area_check(self):
        out = io.StringIO()
        problems = check_layers.check(self.root, ["src", "packages"], out=out, areas=self.areas)
        return problems, out.getvalue()

    def test_areas_include_their_own_the_shared_and_the_shell(self):
        self.clean_tree()
        self.area_tree()
        problems, out = self.run_area_check()
        self.assertEqual(problems, 0, out)

    def test_an_area_reaching_into_another_is_reported(self):
        self.clean_tree()
        self.area_tree()
        feature = "src/presentation/features/stock"
        cases = [
            # (file, include, words the report must carry)
            (f"{feature}/audit/audit_cubit.cpp", '"presentation/features/stock/inbound/inbound_bloc.h"',
             "stock area audit must not include area inbound"),
            (f"{feature}/common/sheet.cpp", '"presentation/features/stock/audit/audit_row.h"',
             "stock area common must not include area audit"),
            (f"{feature}/common/modal.cpp", '"presentation/features/stock/shell/navigator.h"',
             "stock area common must not include area shell"),
            ("src/data/repositories/stock/in_out/in_out_repository.cpp",
             '"data/repositories/stock/audit/audit_repository.h"', "stock area in_out must not include area audit"),
        ]
        for path, include, words in cases:
            self.write(path, include)
        problems, out = self.run_area_check()
        self.assertEqual(problems, len(cases), out)
        for path, include, words in cases:
            line = next((l for l in out.splitlines() if l.startswith(path + ":")), "")
            self.assertIn(include.strip('"'), line, out)
            self.assertIn(words, line, out)

    def test_the_data_areas_use_the_shared_order_area_only(self):
        self.clean_tree()
        self.areas = check_layers.AREAS
        repos = "src/data/repositories"
        self.write(f"{repos}/order/order_api.h", '"data/repositories/order/place_order_request.h"')
        self.write(f"{repos}/payment/payment_api.h", '"data/repositories/order/place_order_request.h"',
                   '"data/repositories/payment/payment_request.h"')
        self.write(f"{repos}/app_repository.h", '"data/repositories/payment/payment_api.h"')
        problems, out = self.run_area_check()
        self.assertEqual(problems, 0, out)
        cases = [
            (f"{repos}/order/order_repository.h", '"data/repositories/payment/payment_api.h"',
             "repositories area order must not include area payment"),
            (f"{repos}/shift/shift_api.h", '"data/repositories/payment/payment_request.h"',
             "repositories area shift must not include area payment"),
        ]
        for path, include, words in cases:
            self.write(path, include)
        problems, out = self.run_area_check()
        self.assertEqual(problems, len(cases), out)
        for path, include, words in cases:
            line = next((l for l in out.splitlines() if l.startswith(path + ":")), "")
            self.assertIn(include.strip('"'), line, out)
            self.assertIn(words, line, out)

    def test_places_outside_the_table_are_reported(self):
        self.clean_tree()
        self.write("src/unknown/thing.cpp", '"common/log/logger.h"')
        self.write("src/app/di/other.cpp", '"data/elsewhere/x.h"')
        problems, out = self.run_check()
        self.assertEqual(problems, 2, out)
        self.assertIn("src/unknown/thing.cpp: not in the layer table", out)
        self.assertIn('"data/elsewhere/x.h" is in no layer', out)

    def test_the_command_line_fails_on_a_crossing(self):
        self.clean_tree()
        self.write("src/common/log/bad.cpp", '"common/core/clock.h"')
        saved = sys.stdout
        sys.stdout = io.StringIO()
        try:
            code = check_layers.main(["check_layers.py", self.root])
            printed = sys.stdout.getvalue()
        finally:
            sys.stdout = saved
        self.assertEqual(code, 1)
        self.assertIn("src/common/log/bad.cpp:1:", printed)


if __name__ == "__main__":
    unittest.main()
